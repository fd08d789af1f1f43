// What tells a new player the story and the next step: notes, hints and the words that follow a find.

#include "common/preference_keys.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/ui/label.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

/// Says where to begin, once, when the advice to keep out of sight has been read.
class FirstGoal : public Component {
public:
    Ref<GameGestor> game;

private:
    static constexpr float kDelaySeconds = 7;

    void onWake() override {
        game->controlReturned.add(*this, [this] { start(tell()); });
    }

    Routine tell() {
        // Control also returns after a maze, with the same day.
        game->controlReturned.remove(*this);
        co_await seconds(kDelaySeconds);
        // Any other text means that he has found something to do already.
        const std::string& shown = game->pistas->text;
        if (shown.empty() || shown == translate("Santa/sientate")) game->SacaTexto("Office/next/coffee");
    }
};

}  // namespace

bool Office::isStory() const { return prefs::getInt(prefKeys::loadMision1) == GestorMision::kStory; }

Object& addQuestItem(const Office& office, eInventoryItems kind, const Placement& at, const std::string& nextStep) {
    InteractableInventoryItemScript& item = addItem(kind, at);
    if (office.isStory()) item.obtained.add(office.stage.game, &GameGestor::SacaTexto, nextStep);
    addItemIcon(office.stage, item.object());
    return item.object();
}

void addStoryHint(const Office& office, const std::string& key, Object& target) {
    if (office.isStory()) addHint(office.stage, key, target);
}

void addStoryNotes(Office& office) {
    if (!office.isStory()) return;
    createObject("FirstGoal").add<FirstGoal>().game = office.stage.game;
    for (const std::string name : {"start", "kitchen", "desk", "security", "hideout", "secretary", "store", "lobby"}) {
        addNote("Office/note/" + name, office.at("note." + name));
    }
    addJournal("Office/note/boss", office.at("note.boss"));
    for (const std::string name : {"corridor", "server", "car-park"}) {
        addNote("Office/note/" + name, office.at("note." + name), NoteLook::Pinned);
    }
}

}  // namespace vant
