/*
 * Builds the playing field of the catch game high above the level: backdrop, camera, side stops,
 * gutter, catcher, and a pool of drops with their paths. The builders also fill in the
 * GestorMiniGame's references, so it can find pool tag, paths and field. A drop follows one of the
 * paths down towards the catcher, and the gutter below carries the EscapeItem that reports to the
 * same game. The field is left inactive, while the pool and paths hang on an object of their own
 * outside it.
 */
#include "scenes/kit/puzzles/catch_field.h"

#include "common/layers.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics_2d.h"
#include "platform/renderer/camera.h"
#include "platform/tween.h"
#include "puzzles/vacuum/DeactivaAnima.h"
#include "puzzles/vacuum/Dragger.h"
#include "puzzles/vacuum/EscapeItem.h"
#include "puzzles/vacuum/GestorMiniGame.h"
#include "puzzles/vacuum/ObjectPooler.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr Vec3 kFieldPosition{0, 420, 0};
constexpr Vec2 kHalfField{2.7f, 3};
constexpr float kCatcherY = -2.25f;
constexpr float kCatcherSpeed = 5.5f;
// Seven lanes in all, at x from -2.4 to 2.4, inside the half width of 2.7.
constexpr int kPathsToEachSide = 3;
/// Wider than the catcher reaches, so that standing still loses more than it wins.
constexpr float kLaneSpacing = 0.8f;
constexpr int kPooledDrops = 6;
constexpr char kDropTag[] = "Paquete";

// The pooler uses this to make its drops. The picture is a child called "Look", and the clips
// scale only that, so the collider keeps its size while the drop wobbles or is squashed. The clip
// name "colect" is spelled with one l, and whoever plays it must do the same.
void buildDrop(Object& drop) {
    drop.setLayer(layers::MiniGameItem);
    Shapes look;
    look.sides(14).glow(0xffb020).disc({}, 0.19f).polygon({{-0.165f, 0.095f, 0}, {0, 0.38f, 0}, {0.165f, 0.095f, 0}});
    addPart(drop, "Look", look.glow(0xfff0c0).disc({-0.07f, 0.04f, -0.01f}, 0.05f));
    drop.add<Body2D>();
    drop.add<Collider2D>(Vec2(0.38f));
    drop.add<DeactivaAnima>();
    auto& animator = drop.add<Animator>();
    animator.addState(
        Clip("normal", 0.6f).looping().scale("Look", {{0, Vec3(1)}, {0.3f, {0.9f, 1.12f, 1}}, {0.6f, Vec3(1)}}));
    animator.addState(Clip("colect", 0.15f).scale("Look", {{0, {1.5f, 0.7f, 1}}, {0.15f, Vec3(0.001f)}}));
}

/// Each sways down to a place of its own, and ends below the strip that counts a miss.
Refs<TweenPath> addPaths(Object& parent) {
    Refs<TweenPath> paths;
    for (int lane = -kPathsToEachSide; lane <= kPathsToEachSide; ++lane) {
        // Odd lanes sway one way and even lanes the other. Lane 1 has x 0.8 and sway 0.4, so its
        // drop passes through 0.48, 1.04, 0.4, 0.8 and again 0.8.
        const float x = kLaneSpacing * float(lane), sway = lane % 2 ? 0.4f : -0.4f;
        auto& path = parent.add<TweenPath>();
        path.pathName = "Fall" + std::to_string(lane + kPathsToEachSide);
        // The nodes are in world space, hence the added field position. They begin at 3.3 and end
        // at -3.3, just out of a picture that reaches from 3 to -3.
        for (Vec2 node : {Vec2(0.6f * x, 3.3f), {0.8f * x + sway, 1.6f}, {x - sway, 0}, {x, -1.6f}, {x, -3.3f}}) {
            path.nodes.push_back(kFieldPosition + Vec3(node, 0));
        }
        paths.emplace_back(path);
    }
    return paths;
}

Shapes backdropModel() {
    constexpr float kCell = 0.45f;
    Shapes backdrop;
    backdrop.glow(0x07181c).quad({0, 0, 0.3f}, 2.0f * kHalfField).sides(6);
    // A honeycomb: odd rows are shifted by half a cell and have six cells instead of seven. The
    // test row & 1 also holds for negative rows, where a remainder could be -1. Cells whose sum
    // divides by 4 are brighter.
    for (int row = -4; row <= 4; ++row) {
        for (int column = -3; column <= 3 - (row & 1); ++column) {
            const Vec3 centre{1.732f * kCell * (float(column) + 0.5f * float(row & 1)), 1.5f * kCell * float(row),
                              0.2f};
            backdrop.glow((row * 5 + column * 3) % 4 ? 0x0c282e : 0x123a40).disc(centre, kCell * 0.9f);
        }
    }
    backdrop.glow(0x2a1410).quad({0, -2.8f, 0.1f}, {2 * kHalfField.x, 0.6f});
    backdrop.glow(0x40e0d0).quad({0, -2.5f, 0.05f}, {2 * kHalfField.x, 0.04f});
    return backdrop.mirrored([&] { backdrop.quad({kHalfField.x, 0, 0.05f}, {0.05f, 2 * kHalfField.y}); });
}

Dragger& addCatcher(Object& field, GestorMiniGame& game) {
    Object& catcher = field.addChild("Catcher", {0, kCatcherY, 0});
    Shapes look;
    look.glow(0xd8dee2).box({0, 0, -0.1f}, {1.1f, 0.32f, 0.2f}, 0.09f);
    look.glow(0x262a31).quad({0, 0.14f, -0.22f}, {0.9f, 0.08f}).sides(10).mirrored([&] {
        look.glow(0x262a31).disc({0.38f, -0.16f, -0.22f}, 0.09f);
        look.glow(0x0a8878).disc({0.14f, 0, -0.22f}, 0.055f);
    });
    addPart(catcher, "Look", look);
    catcher.add<Body2D>();
    // The collider belongs to the catcher itself and not to "Look", so the stretch in "Come" does
    // not widen the reach.
    catcher.add<Collider2D>(Vec2(1, 0.34f), false);
    auto& animator = catcher.add<Animator>();
    animator.addState("Idle");
    animator.addState(Clip("Come", 0.25f).scale("Look", {{0, Vec3(1)}, {0.08f, {1.12f, 1.45f, 1}}, {0.25f, Vec3(1)}}));

    auto& dragger = catcher.add<Dragger>();
    dragger.speed = kCatcherSpeed;
    dragger.mGestor = game;
    return dragger;
}

}  // namespace

Dragger& addCatchField(GestorMiniGame& game) {
    const Wiring wiring;
    Object& pool = createObject("DropPool");
    // Pool entry and game.paquetillo must carry the same tag, so both take it from kDropTag.
    pool.add<ObjectPooler>().itemsToPool = {{{"Drop", buildDrop, kDropTag}, kPooledDrops}};
    game.paquetillo = kDropTag;
    game.rutas = addPaths(pool);

    Object& field = createObject("CatchField", kFieldPosition);
    showModel(field, backdropModel());
    auto& camera = field.addChild("CatchCamera", kBack * 0.6f).add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfField.y;
    // The camera is at z -0.6, so it sees as far as 1.4, past the backdrop at 0.3.
    camera.farClip = 2;
    camera.depth = 5;
    camera.background = Color::hex(0x07080b);

    for (const float side : {-1.0f, 1.0f}) {
        // The box is 1 wide and its middle lies 0.5 outside the field, so its inner face is
        // exactly at the field's edge, level with the catcher.
        field.addChild("Edge", {side * (kHalfField.x + 0.5f), kCatcherY, 0}).add<Collider2D>(Vec2(1), false);
    }
    // Covers y from -3.15 to -2.75: below the catcher, whose collider ends at -2.42, and above the
    // paths' end at -3.3, so a drop that was not caught has to cross it.
    Object& gutter = field.addChild("Gutter", {0, -2.95f, 0});
    gutter.add<Collider2D>(Vec2(2 * kHalfField.x, 0.4f));
    gutter.add<EscapeItem>().mGestor = game;

    game.blockGame = field;
    field.setActive(false);
    return addCatcher(field, game);
}

}  // namespace vant
