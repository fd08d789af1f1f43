/*
 * Supplies doubles that stand in for the characters and turns short script calls into timed
 * cutscene events. Actors, lamps and effects are created inactive while the script is written, and
 * showDuring switches them on for their stretch when it plays. Subtitles gather in the Screenplay,
 * and install hands them over with the finished cutscene, so it has to be the last call on a
 * script.
 */
#include "scenes/office/base/staging.h"

#include "enemies/bosses/JumpBoss.h"
#include "enemies/machine/StateController.h"
#include "platform/renderer.h"
#include "scenes/office/base/base_story.h"
#include "scenes/office/stand_in.h"

namespace vant {

namespace {

constexpr float kEyesBelowCrown = 0.16f;
constexpr float kBlastSeconds = 3.5f;
constexpr float kFlashSeconds = 1.4f;
constexpr uint32_t kFireLight = 0xffa050;
constexpr uint32_t kBeamLight = 0x7fe8ff;

Light& addHiddenLight(Vec3 place, uint32_t color, float range) {
    auto& light = createObject("CutsceneLamp", place).add<Light>();
    light.color = Color::hex(color);
    light.range = range;
    light.object().setActive(false);
    return light;
}

}  // namespace

Spot Actor::face() const { return {root, kUp * (figure.height - kEyesBelowCrown)}; }

Shot Actor::closeUp(float side, float distance) const {
    // The camera sits 0.16 below the eyes and looks slightly up. With side 0.5 and distance 1.5 it
    // creeps to 0.4 and 1.275.
    const Vec3 place{side, figure.height - 2 * kEyesBelowCrown, distance};
    return {.from = {root, place}, .to = {root, place * Vec3(0.8f, 1, 0.85f)}, .lookAt = face(), .fieldOfView = 40};
}

Actor addActor(std::string name, Character who) {
    Object& root = createObject(std::move(name));
    const Figure figure = addFigure(root, who);
    root.setActive(false);
    return {root, figure};
}

Screenplay::Screenplay(const BaseStory& story, float seconds) : Cutscene(seconds), stage_(story.stage) {
    const Object& boss = story.office.boss->object();
    keepOutOfShot(*this, boss);
    keepOutOfShot(*this, story.office.secretary->object());
    // The material is read when the cutscene starts, not when it is built, so changes to the boss
    // during play reach his double.
    signal(0, [standIn = story.boss.figure.renderer, real = boss.getInChildren<JointedRenderer>()] {
        standIn->setMaterial(real->sharedMaterial());
    });
}

Screenplay& Screenplay::enter(float from, float to, const Actor& actor, Vec3 spot, float yaw, std::string state) {
    // The blend time of 0 makes him start in the state, with no visible change from an earlier
    // pose.
    place(from, actor, spot, yaw).showDuring(from, to, actor).act(from, actor, std::move(state), 0);
    return *this;
}

Screenplay& Screenplay::line(float at, std::string key, std::string voice) {
    lines_.push_back({at, std::move(key)});
    if (!voice.empty()) sound(at, std::move(voice));
    return *this;
}

Screenplay& Screenplay::effect(float from, float to, Effect kind, const Placement& at, float size) {
    Object& holder = createObject("CutsceneEffect");
    // Switched off before the effect is added, so that it doesn't begin while the level is being
    // built.
    holder.setActive(false);
    addEffect(holder, kind, at, size);
    showDuring(from, to, holder);
    return *this;
}

Screenplay& Screenplay::lamp(float from, float to, Vec3 spot, uint32_t color, float range, float intensity) {
    Light& light = addHiddenLight(spot, color, range);
    light.intensity = intensity;
    showDuring(from, to, light.object());
    return *this;
}

Screenplay& Screenplay::blast(float at, Vec3 spot, float size) {
    const Ref<Light> flash = addHiddenLight(spot, kFireLight, 9 * size);
    // Keeps the blast within the cutscene. In one of 20 s, a blast at 18 s burns until 20 rather
    // than 21.5, while its flash still gets its full time, until 19.4.
    const auto upToTheEnd = [&](float seconds) { return std::min(at + seconds, length()); };
    effect(at, upToTheEnd(kBlastSeconds), Effect::Explosion, spot, size);
    showDuring(at, upToTheEnd(kFlashSeconds), flash->object()).sound(at, "Explosion");
    // The flash is captured by value because this runs during playback. It fades evenly from 3 to
    // 0.
    during(at, upToTheEnd(kFlashSeconds), [flash](float share) { flash->intensity = 3 * (1 - share); });
    return *this;
}

Screenplay& Screenplay::beam(float from, float to, Vec3 feet) {
    sound(from, "Teleport");
    return effect(from, to, Effect::Shimmer, feet).lamp(from, to, feet + kUp * 2.2f, kBeamLight, 4, 0.9f);
}

Screenplay& Screenplay::inClearAir() {
    signal(0, [] { fog().enabled = false; });
    return *this;
}

void Screenplay::install(CutsceneSlot slot, CutsceneOptions options) const {
    options.subtitles = lines_;
    addCutscene(stage_, slot, *this, options);
}

}  // namespace vant
