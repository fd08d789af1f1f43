/*
 * Lets snow fall over the outdoor areas and gives the depot its background sounds. addWeather
 * hangs one emitter over each area in kOutdoors and sets fixed ambient sources at the stoves, the
 * machines, the engine and the ice wall. Exposure uses the same list each frame: it looks up the
 * player's room, then picks his step sound and the volume towards which the wind moves. The names
 * in the list must therefore match the level's room names.
 */
#include "platform/audio.h"
#include "platform/particles.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/christmas/depot.h"

namespace vant {
namespace {

constexpr std::array<std::string_view, 5> kOutdoors{"road", "forecourt", "car-park", "yard", "loading-yard"};
constexpr float kFlakesPerSquareMetre = 0.4f;
constexpr float kCloudHeight = 7;

/// Gives the player's steps the sound of the ground, and lets him hear the wind while he is out in it.
class Exposure : public Component {
public:
    Ref<Level> level;
    Ref<ControlPlayer> player;
    Ref<AudioSource> wind;

private:
    static constexpr float kWindOutdoors = 0.7f, kWindIndoors = 0.15f;

    void onFirstFrame() override { wind->play(); }
    void onFrame() override {
        const bool isOutdoors = std::ranges::count(kOutdoors, level->roomAt(player->object().position())) > 0;
        player->walkSound = isOutdoors ? "StepSnow" : "StepHard";
        // Moves by at most one unit of volume a second, so going from indoors to outdoors takes
        // (0.7 - 0.15) / 1 = 0.55 s instead of jumping at the doorway.
        wind->volume = moveTowards(wind->volume, isOutdoors ? kWindOutdoors : kWindIndoors, frameTime());
    }
};

/// Straight down and short of the walls, so that none falls through a roof.
void addSnowfall(const Bounds& yard) {
    // Takes 0.4 off each side of the yard. The same reduced area sets the emission rate: 10 by 10
    // gives 0.4 * 100 = 40 flakes a second, so density stays equal between large and small yards.
    const Vec3 sky{yard.size().x - 0.8f, 0, yard.size().z - 0.8f};
    const Color flake = Color::hex(0xdce6fa);
    // A lifetime of 5 at 1.3 to 1.7 carries a flake 6.5 to 8.5, roughly the drop from
    // kCloudHeight, so these values need changing together. The transparent first colour fades
    // each flake in.
    createObject("Snowfall", flat(yard.center()) + kUp * kCloudHeight)
        .add<ParticleEmitter>(ParticleStyle{.rate = kFlakesPerSquareMetre * sky.x * sky.z,
                                            .lifetime = 5,
                                            .box = sky,
                                            .aim = kDown,
                                            .speed = {1.3f, 1.7f},
                                            .flutter = 0.3f,
                                            .shape = ParticleShape::Flake,
                                            .size = {0.035f, 0.07f},
                                            .spin = 90,
                                            .colors = {flake.withAlpha(0), flake, flake, flake, flake},
                                            .glows = false});
}

void addHum(const Placement& at, std::string group, float volume) {
    auto& hum = createObject("Ambience", at.position).add<AmbientSound>();
    hum.group = std::move(group);
    hum.volume = volume;
}

}  // namespace

void addWeather(Depot& depot) {
    for (const std::string_view yard : kOutdoors) addSnowfall(depot.level.roomBounds(yard));

    Object& air = createObject("Weather");
    auto& exposure = air.add<Exposure>();
    exposure.level = depot.level;
    exposure.player = depot.stage.player.movement;
    exposure.wind = air.add<AudioSource>();
    exposure.wind->clip = "AmbientWind";
    exposure.wind->loop = true;
    // With no spatial blend the wind sounds the same wherever the player stands. It starts silent,
    // and Exposure brings it up from the first frames on.
    exposure.wind->spatialBlend = exposure.wind->volume = 0;

    for (const Placement& stove : depot.allAt("stove")) addHum(stove, "AmbientFire", 0.5f);
    for (const Placement& machine : depot.allAt("machines")) addHum(machine, "AmbientPlant", 0.4f);
    addHum(depot.at("engine", kUp), "AmbientServers", 0.9f);
    addHum(depot.at("ice-wall", {0, 2, 2}), "AmbientDrips", 0.6f);
}

}  // namespace vant
