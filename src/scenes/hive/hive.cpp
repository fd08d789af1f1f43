/*
 * Loads the Hive's level, sets its fog and haze, and hands one Hive object through the functions
 * that fill the areas and quests. Steps leave references in that object for later ones, so their
 * order matters: addPassCardQuests, for one, needs hive.cables to be set already. The helpers at
 * the top tie story events to marker boxes and cutscene codes.
 */
#include "scenes/hive/hive.h"

#include "common/layers.h"
#include "flow/game/GameGestor.h"
#include "flow/hints/ManagerHud.h"
#include "platform/physics/collider.h"
#include "platform/renderer/outline.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/puzzles/decor.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// A step of the story. A trigger volume goes by the player's tag, which the eye takes from him.
class StoryZone : public Component {
public:
    Event<> reached;

private:
    // It reacts to staying, not entering, so a player who is already inside when a cutscene ends
    // still sets it off. It is disabled before the event is raised, so it cannot be raised again
    // by the next call.
    void onTriggerStay(Collider& other) override {
        const GameGestor& game = *GameGestor::Instance;
        if (!enabled || game.elPlayer != other.object() || game.enemigoSucces || game.enCinematica) return;
        enabled = false;
        reached();
    }
};

}  // namespace

// The box is lifted by half its height so that it stands on the marker: with a height of 3, its
// centre is 1.5 up. Each call adds another zone, so keep the returned event to add several
// listeners to one.
Event<>& Hive::onReaching(std::string_view marker) const {
    const Vec3 size = level.marker(marker).size;
    return addZone(at(marker, kUp * size.y / 2.0f), size).add<StoryZone>().reached;
}

void Hive::hintAfter(int code, std::string key) const {
    // The key and the game are captured by value because buildHive's Hive is a local and is gone
    // before any cutscene ends.
    stage.cinema->codeEnded.add([code, key, game = stage.game](int ended) {
        if (ended == code) game->SacaTexto(key);
    });
}

void Hive::reveal(Object& item) const {
    addOutline(item);
    stage.itemIcons->reveals.push_back(item.get<Outline>());
}

void buildHive() {
    Level& level = loadLevel("hive", {.floors = {layers::Suelo}});
    fog() = {.color = Color::hex(0x0c0703), .start = 2, .end = 20};
    haze() = {.enabled = true, .color = Color::hex(0x140b04), .start = 6, .end = 55};
    Hive hive{{level, addStage({.player = {.start = level.marker("start").pose(), .footsteps = "StepHard"},
                                .kind = LevelKind::Hive})}};

    addFurnishings(hive);
    addParents(hive);
    addLaundryQuest(hive);
    addCorridor(hive);
    addCore(hive);
    addPassCardQuests(hive);
    addBoss(hive);
    addHints(hive);
    addIntro(hive);
    addEndings(hive);
    addDeathCutscene(hive.stage, Character::DarkBoss);
}

}  // namespace vant
