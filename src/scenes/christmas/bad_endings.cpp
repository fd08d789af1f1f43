// The workers and the snowmen, and what comes of burning one. The flamethrower ends the game on a black screen with
// its title; then the screen clears on what followed, and the film ends on the text of the ending.

#include "common/layers.h"
#include "common/switching.h"
#include "enemies/bosses/JumpSanta.h"
#include "flow/game/GameGestor.h"
#include "platform/animation.h"
#include "platform/navigation.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"
#include "player/core/TarniPlayer.h"
#include "player/ui/UIEffects.h"
#include "puzzles/christmas/Lanzallamas.h"
#include "puzzles/effects/GestorNavega.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/enemies/workers.h"
#include "scenes/kit/figures/ornaments.h"
#include "scenes/kit/puzzles/burnables.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

constexpr float kSlumpSeconds = 3;
constexpr float kFilmLength = 14;
/// The black screen gives way to the cinema background, which the film then lifts.
constexpr float kUncoverSeconds = 1;

/// Where the burning happened: the victim, and the player who stood looking at him.
struct Burning {
    Vec3 victim;
    Vec3 player;
    Ref<Object> pyre;

    Vec3 toPlayer() const { return normalize(flat(player - victim)); }
    Vec3 aside() const { return cross(kUp, toPlayer()); }
    /// Seen from the player's way, that far from the victim. Short of whatever stands in the way of the player's eyes.
    Vec3 view(float metres, float height, float off = 0) const {
        constexpr float kOffTheWall = 0.3f;
        const Vec3 eye = player + kUp * 1.6f, wish = victim + toPlayer() * metres + kUp * height + aside() * off;
        const std::optional<RayHit> wall = castLine(eye, wish, kSolid, Triggers::Ignore);
        return wall ? wall->point + normalize(eye - wish) * kOffTheWall : wish;
    }
    /// The same, raised until nothing stands between it and the subject, as far as a ceiling allows.
    Vec3 view(float metres, float height, float off, Vec3 subject) const {
        constexpr float kStep = 0.25f, kHighest = 3.2f;
        Vec3 place = view(metres, height, off);
        for (float raised = height; castLine(place, subject, kSolid, Triggers::Ignore) && raised < kHighest;) {
            raised += kStep;
            place = view(metres, raised, off);
        }
        return place;
    }
    /// Floor beside the victim on the player's side, or on the way between them if there is none.
    Vec3 standBeside(float off) const {
        const std::optional<NavPoint> floor = nearestNavPoint(victim + toPlayer() * 1.1f + aside() * off, 0.8f);
        return floor ? floor->position : lerp(victim, player, 0.4f);
    }

    static constexpr LayerMask kSolid =
        LayerMask::of({layers::Default, layers::Suelo, layers::Prop, layers::PickupObject, layers::VisionBlocker,
                       layers::QuietSurface, layers::SecondQuietSurface});
};

/// The doubles that the films cast, who start inactive, and the look of the worker who was burnt.
struct Cast {
    Ref<Object> santa, intern, thawed;
    Character victimLook = Character::Clerk;
};

/// Gives the key of the ending that follows.
const char* setAblaze(Object& victim, Object& pyre) {
    addEffect(pyre, Effect::Fire);
    if (const Ref<Animator> worker = victim.get<Animator>()) {
        addEffect(pyre, Effect::Fire, kUp * 0.8f);
        worker->play("burn", Animator::kUsualFade);
        audio::playAt("Scream", victim);
        return "Depot/end/worker";
    }
    auto& slump = victim.add<ClipPlayer>();
    slump.add(Clip("Slump", kSlumpSeconds).scale("", Clip::Keys{{0, Vec3(1)}, {kSlumpSeconds, {1.3f, 0.35f, 1.3f}}}));
    slump.play();
    showThawing(victim);
    audio::playAt("Ouch 4", victim);
    return "Depot/end/snowman";
}

/// Lets the flames that are in the air burn out.
void putOut(Object& pyre) {
    for (const Ref<ParticleEmitter>& fire : pyre.getAllInChildren<ParticleEmitter>()) fire->stop();
}

/// The fire dies down on the floor, and the boss comes to see what was burning. He likes what he sees.
Cutscene burntWorkerScript(const Depot& depot, const Burning& at, Ref<Object> victim, const Cast& cast) {
    const Vec3 boss = at.standBeside(0.9f), chest = at.victim + kUp * 0.6f;
    Object& smoke = createObject("Smoke", at.victim);
    addEffect(smoke, Effect::Smoke);
    smoke.setActive(false);

    Cutscene script = endingScript(depot, kFilmLength);
    script.hide(0, depot.boss->object())
        .shot(0, {.from = at.view(2.4f, 1.7f, 0.3f, chest), .to = at.view(2, 1.9f, 0.25f, chest), .lookAt = chest})
        .signal(1.4f,
                [victim, charred = figureSkin(cast.victimLook, Skin::Charred)] {
                    victim->get<Animator>()->play("die", 0.4f);
                    victim->getInChildren<JointedRenderer>()->setMaterial(charred);
                })
        .sound(1.6f, "Ouch 1", victim)
        .signal(2,
                [pyre = at.pyre] {
                    for (const Ref<ParticleEmitter>& fire : pyre->getAllInChildren<ParticleEmitter>()) fire->stop();
                })
        .show(2, smoke)
        .place(3.1f, cast.santa, boss + at.aside() * 1.6f, 0)
        .face(3.1f, cast.santa, at.victim, 0)
        .show(3.1f, cast.santa)
        .walk(3.3f, 5.6f, cast.santa, {boss}, "walk", "look around")
        .shot(3.2f, {.from = at.view(3.4f, 1.6f, -0.8f, boss + kUp * 1.3f),
                     .lookAt = {cast.santa, {0, 1.3f, 0}},
                     .panTo = chest,
                     .fieldOfView = 54})
        .act(6.4f, cast.santa, "laugh")
        .sound(6.4f, "SantaLaugh", cast.santa)
        .face(7.6f, cast.santa, at.player)
        .shot(7.8f,
              {.from = at.view(3.2f, 1.62f), .lookAt = {cast.santa, {0, 1.8f, 0.1f}}, .fieldOfView = 44, .zoomTo = 36})
        .act(8, cast.santa, "talk")
        .sound(8.1f, "Mumble", cast.santa)
        .act(10.2f, cast.santa, "point")
        .shot(11, {.from = at.view(4.2f, 2.5f, 0.9f, chest),
                   .to = at.view(4.6f, 2.9f, 1, chest),
                   .lookAt = lerp(at.victim, boss, 0.5f) + kUp * 0.8f,
                   .fieldOfView = 56})
        .act(11.4f, cast.santa, "wave")
        .act(12.6f, cast.santa, "laugh");
    return script;
}

/// Somebody was inside, and the yard has a snowman fewer. The boss knows who will stand in for him.
Cutscene meltedSnowmanScript(const Depot& depot, const Burning& at, Ref<Object> victim, const Cast& cast) {
    const Vec3 boss = at.standBeside(-0.9f), middle = at.victim + kUp * 0.9f;
    const float apart = length(flat(at.player - at.victim));
    Object& frost = createObject("Frost", at.player);
    addEffect(frost, Effect::Frost);
    frost.setActive(false);
    Object& newSnowman = placeObject("NewSnowman", Pose{at.player, lookRotation(-at.toPlayer())});
    addSnowman(newSnowman, 1);
    newSnowman.setActive(false);

    Cutscene script = endingScript(depot, kFilmLength);
    script.hide(0, depot.boss->object())
        .place(0, cast.thawed, at.victim, 0)
        .face(0, cast.thawed, at.player, 0)
        .shot(0,
              {.from = at.view(2.8f, 1.4f, 0.35f, middle), .to = at.view(2.3f, 1.3f, 0.3f, middle), .lookAt = middle})
        .sound(1.6f, "Melt", victim)
        .hide(2, victim)
        .signal(2, [pyre = at.pyre] { putOut(*pyre); })
        .show(2, cast.thawed)
        .act(2, cast.thawed, "shocked")
        .sound(2.1f, "Cough", cast.thawed)
        .act(3.3f, cast.thawed, "die")
        .place(4, cast.santa, boss - at.aside() * 1.6f, 0)
        .face(4, cast.santa, at.victim, 0)
        .show(4, cast.santa)
        .walk(4.1f, 6.6f, cast.santa, {boss}, "walk", "look around")
        .shot(4, {.from = at.view(3.6f, 1.6f, 0.8f, boss + kUp * 1.3f),
                  .lookAt = {cast.santa, {0, 1.3f, 0}},
                  .panTo = middle,
                  .fieldOfView = 54})
        .act(7.6f, cast.santa, "shake head")
        .place(8.4f, cast.intern, at.player, 0)
        .face(8.4f, cast.intern, at.victim, 0)
        .show(8.4f, cast.intern)
        .face(8.6f, cast.santa, cast.intern)
        .shot(8.6f, {.from = at.view(apart + 1, 1.7f, 0.8f),
                     .lookAt = {cast.santa, {0, 1.7f, 0}},
                     .fieldOfView = 46,
                     .zoomTo = 38})
        .act(9, cast.santa, "point")
        .act(9.6f, cast.intern, "cower")
        .shot(10.8f, {.from = at.view(std::max(apart - 2.4f, 0.2f), 1.6f, 1.3f, at.player + kUp),
                      .to = at.view(std::max(apart - 2.8f, 0.2f), 2.1f, 1.5f, at.player + kUp),
                      .lookAt = {cast.intern, {0, 1, 0}},
                      .fieldOfView = 52})
        .showDuring(11, 13.5f, frost)
        .sound(11, "frozen", frost)
        .hide(12, cast.intern)
        .show(12, newSnowman)
        .act(12.4f, cast.santa, "laugh")
        .sound(12.4f, "SantaLaugh", cast.santa);
    return script;
}

/// Plays the film of a bad ending once its title has come up on the black screen. Its end buttons wait for the end.
class BadEndingFilm : public Component {
public:
    BadEndingFilm(Depot depot, Cast cast) : depot_(std::move(depot)), cast_(cast) {}

    /// The staff, by their looks.
    std::vector<std::pair<Ref<Object>, Character>> staff;

    void burnt(Ref<Object> victim) {
        victim_ = victim;
        const auto worker = std::ranges::find(staff, victim, &std::pair<Ref<Object>, Character>::first);
        if (worker != staff.end()) cast_.victimLook = worker->second;
        Object& pyre = createObject("Pyre", victim->position());
        burning_ = {victim->position(), TarniPlayer::Instance->piesPlayer->position(), pyre};
        key_ = setAblaze(*victim, pyre);
    }

    void titleShown() {
        if (key_.empty() || std::exchange(isRolling_, true)) return;
        setAllActive({depot_.stage.game->botonAMenu, depot_.stage.game->botonRate}, false);
        start(roll());
    }

private:
    /// Long enough to read the title and the line below it.
    static constexpr float kTitleSeconds = 2.5f;

    Routine roll() {
        GameGestor& game = *depot_.stage.game;
        co_await seconds(kTitleSeconds);
        const bool isWorker = key_ == "Depot/end/worker";
        const Wiring wiring;
        Cutscene script = isWorker ? burntWorkerScript(depot_, burning_, victim_, cast_)
                                   : meltedSnowmanScript(depot_, burning_, victim_, cast_);
        std::vector<Subtitle> lines;
        if (isWorker) {
            lines = {{2.2f, "Depot/burnt1"}, {8.2f, "Depot/burnt2"}, {10.4f, "Depot/burnt3"}};
        } else {
            lines = {{2.4f, "Depot/melted1"}, {7.7f, "Depot/melted2"}, {9.4f, "Depot/melted3"}};
        }
        const Ref<Label> title = depot_.flamethrower->textoGameOver;
        const auto ending = [stage = depot_.stage, title, key = key_] {
            title->object().setActive(true);
            showEnding(stage, key);
        };
        const CutsceneSlot slot = isWorker ? &GesTimeLine::finVarnoten : &GesTimeLine::finVarnoEarli;
        CutscenePlayer& film = addCutscene(depot_.stage, slot, std::move(script),
                                           {.subtitles = std::move(lines), .ending = ending, .music = "GameOver"});
        game.ComunCine();
        film.play();
        title->object().setActive(false);
        game.StartLive->DoCustomFade(1, 0, kUncoverSeconds);
    }

    Depot depot_;
    Cast cast_;
    Ref<Object> victim_;
    Burning burning_;
    std::string key_;
    bool isRolling_ = false;
};

}  // namespace

void addBadEndings(Depot& depot) {
    // The paths are made before the first frame with these figures carved out of them, and the figures are shown once
    // that is done.
    auto& figures = createObject("StandingFigures").add<GestorNavega>();
    const auto showLater = [&figures](Object& figure) {
        for (const Ref<MeshRenderer>& mesh : figure.getAllInChildren<MeshRenderer>()) {
            mesh->enabled = false;
            figures.skinNoNavega.push_back(mesh);
        }
    };
    const Placement offstage = depot.at("gate", {0, 0, -20});
    const Cast cast{depot.bossDouble, addExtra(Character::Intern, offstage), addExtra(Character::Analyst, offstage)};
    auto& film = createObject("BadEndingFilm").add<BadEndingFilm>(depot, cast);
    int number = 0;
    for (const Placement& place : depot.allAt("worker")) {
        Object& worker = addOfficeWorker(number, place, false).animator->object();
        worker.add<NavObstacle>(worker.get<BoxCollider>()->size(), worker.get<BoxCollider>()->center());
        showLater(worker);
        film.staff.emplace_back(worker, officeWorker(number++));
    }
    for (const Placement& place : depot.allAt("snowman")) showLater(addLivingSnowman(place, number++));

    const Ref<GameGestor> game = depot.stage.game;
    game->endButtonsShown.add([depot] { haltPlay(depot); });
    game->endButtonsShown.add(film, &BadEndingFilm::titleShown);
    depot.flamethrower->victimCaughtFire.add([game, film = Ref(film)](Ref<Object> victim) {
        // No other ending may come between the burning and its end screen.
        game->stopAllRoutines();
        game->tempSecon->text.clear();
        film->burnt(victim);
    });
}

}  // namespace vant
