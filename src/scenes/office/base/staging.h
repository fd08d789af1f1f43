#pragma once

// What the cutscenes of the story's second half are staged with.

#include "scenes/kit/effects/effects.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/office/office_scene.h"

namespace vant {

struct BaseStory;

/// Somebody's double, who is there only while a cutscene needs him.
struct Actor {
    Ref<Object> root;
    Figure figure;

    operator Ref<Object>() const { return root; }
    /// It goes where he goes, but keeps still while he acts.
    Spot face() const;
    /// Creeps in on his face from `distance` ahead of him and `side` metres to his right.
    Shot closeUp(float side, float distance = 1.5f) const;
};

Actor addActor(std::string name, Character who);

/// Gives the points of a room as its file in assets/levels/ does: from its south-west corner.
class RoomPlan {
public:
    RoomPlan(const Office& office, std::string_view room) : corner_(office.level.roomBounds(room).min) {}

    Vec3 operator()(float x, float y, float z) const { return corner_ + Vec3(x, y, z); }
    Vec3 operator()(float x, float z) const { return corner_ + Vec3(x, 0, z); }

private:
    Vec3 corner_;
};

/// A cutscene with its lines, and the tricks that these cutscenes share. Times are seconds from its start.
class Screenplay : public Cutscene {
public:
    /// The real boss and secretary stay out of the picture, and the boss's double wears what the real one does.
    Screenplay(const BaseStory& story, float seconds);

    /// Puts the actor there, in that animator state, and takes him away again at `to`.
    Screenplay& enter(float from, float to, const Actor& actor, Vec3 place, float yaw, std::string state = "idle");
    /// A subtitle, and the sound of the voice if it is spoken.
    Screenplay& line(float at, std::string key, std::string voice = {});
    Screenplay& effect(float from, float to, Effect kind, const Placement& at, float size = 1);
    /// A lamp that burns for that stretch alone.
    Screenplay& lamp(float from, float to, Vec3 place, uint32_t color, float range, float intensity = 1);
    /// Fire, flash and bang.
    Screenplay& blast(float at, Vec3 place, float size = 1);
    /// The column of light in which somebody arrives or leaves.
    Screenplay& beam(float from, float to, Vec3 feet);
    /// Lifts the fog for good, so only for an ending.
    Screenplay& inClearAir();

    /// As addCutscene, with the lines as its subtitles.
    void install(CutsceneSlot slot, CutsceneOptions options = {}) const;

private:
    LevelStage stage_;
    std::vector<Subtitle> lines_;
};

}  // namespace vant
