// The two grilles that bar the elevator and the front door during the lockdown.

#include "flow/game/GameGestor.h"
#include "platform/navigation/nav_obstacle.h"
#include "player/interaction/InteractableStaticScript.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/office/Lockdown.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr Vec3 kShutterSize{2.5f, 2.4f, 0.06f};
constexpr float kBarSpacing = 0.2f;

/// It hangs from its origin, so that scaling it rolls it up.
Shapes grilleModel() {
    Shapes model;
    model.paint(paints::steel);
    // Twelve bars, from 0.1 to 2.3 below the origin.
    for (float y = kBarSpacing / 2; y < kShutterSize.y; y += kBarSpacing) {
        model.box({0, -y, 0}, {kShutterSize.x, 0.035f, 0.025f});
    }
    for (const float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        model.box({x, -kShutterSize.y / 2, 0}, {0.03f, kShutterSize.y, 0.035f});
    }
    // The bottom rail spans -2.4 to -2.3, so its lower edge is that of the grille.
    model.paint(paints::amber).box({0, 0.05f - kShutterSize.y, 0}, {kShutterSize.x, 0.1f, 0.06f});
    model.glow(0x7a1410).box({0, -0.9f, 0.025f}, {1.1f, 0.3f, 0.02f}, 0.006f);
    return model;
}

// The housing stays fixed while the grille hangs inside it as a part of its own, from 2.4 up, so
// that it reaches the floor when fully down. Collider, obstacle and prompt belong to the grille
// and not to the housing.
Object& addShutter(const std::string& name, const Placement& at) {
    Object& housing = placeObject(name, at);
    Shapes frame;
    frame.paint(paints::casing).box({0, kShutterSize.y + 0.04f, -0.08f}, {kShutterSize.x + 0.16f, 0.1f, 0.3f}, 0.02f);
    frame.mirrored([&] {
        frame.box({kShutterSize.x / 2 + 0.04f, kShutterSize.y / 2, -0.08f}, {0.08f, kShutterSize.y, 0.3f});
    });
    showModel(housing, frame, "metal");

    Object& grille = addPart(housing, "Shutter", grilleModel(), kUp * kShutterSize.y);
    // The plate's front is at z 0.035, so the letters at 0.04 stand just clear of it. Both are
    // centred at -0.9 and must be moved together.
    addLettering(grille, "Office/lockdown/sign", {0, -0.9f, 0.04f}, 0.13f, paints::paper, {1.02f, 0.24f});
    // The origin is at the top, so the box is centred half the height below it. The obstacle needs
    // the same offset to cover the same space.
    grille.add<BoxCollider>(kShutterSize, kDown * (kShutterSize.y / 2));
    grille.add<NavObstacle>(kShutterSize, kDown * (kShutterSize.y / 2));
    grille.add<InteractableStaticScript>().interactionString = "Office/lockdown/shut";
    return grille;
}

}  // namespace

void addShutters(Office& office) {
    GameGestor& game = *office.stage.game;
    office.lockdown = createObject("Lockdown").add<Lockdown>();
    game.puertaSegura = addShutter("ElevatorShutter", office.at("lift-block"));
    game.blockSalida = addShutter("ExitShutter", office.at("exit-block"));
    // Both grilles also join the list that the spiral zones are put in, appended so that earlier
    // entries stay.
    game.deactChapter1.insert(game.deactChapter1.end(), {game.puertaSegura, game.blockSalida});
}

}  // namespace vant
