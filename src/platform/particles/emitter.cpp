/*
 * Keeps particles as birth records and does not step them: sprites() works out place, streak,
 * size, angle and colour from a particle's age and seed each time it is called. advance() moves
 * the clock, has emitOver() add births and then drops what has outlived its lifetime. play(),
 * stop() and clear() act on each emitter that getAllInChildren() finds. bounds() uses the extremes
 * of the style instead of visiting sprites, so a new motion in spriteOf() needs room there too.
 */
#include "platform/particles.h"
#include "platform/particles/particle_renderer.h"

namespace vant {
namespace {

/// Degrees.
constexpr float kNarrowCone = 45;

/// Gives each emitter a sequence of its own that is the same in every run, apart from the world's chance.
struct ParticleSeeds : System {
    Random random{0x5eed};
};

float pick(Random& random, Spread spread) { return random.between(spread.low, spread.high); }

// Draws the cosine evenly, not the angle, so that directions do not crowd at the middle of the
// cone. At 60 degrees from the z axis, `along` runs from 1 to 0.5.
Vec3 withinCone(Random& random, float angle) {
    const float along = lerp(1.0f, std::cos(radians(angle)), random.unit());
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = 2 * kPi * random.unit();
    return {across * std::cos(around), across * std::sin(around), along};
}

Color colorAt(const std::vector<Color>& colors, float share) {
    if (colors.size() < 2) return colors.empty() ? colors::white : colors.front();
    const float place = clamp01(share) * float(colors.size() - 1);
    // With three colours and a share of 0.75, place is 1.5: halfway from the second to the third.
    // At a share of 1 the cap keeps `first + 1` inside the list.
    const size_t first = std::min(size_t(place), colors.size() - 2);
    return lerp(colors[first], colors[first + 1], place - float(first));
}

/// Under drag: the way covered for each metre a second at the start, and for each metre a second squared of pull.
struct Flight {
    // Declared before `pulled`, whose initializer reads it. It is also the speed gained for each
    // unit of pull, as spriteOf() uses it.
    float coasted;
    float pulled;

    Flight(float drag, float age)
        : coasted(drag > 0 ? (1 - std::exp(-drag * age)) / drag : age),
          pulled(drag > 0 ? (age - coasted) / drag : age * age / 2) {}
};

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle particleStyle)
    : Staged(Phase::Particles),
      style(std::move(particleStyle)),
      random_(world().system<ParticleSeeds>().random.next()) {}

void ParticleEmitter::onWake() { object().add<ParticleRenderer>(*this); }

void ParticleEmitter::onEnable() {
    Staged::onEnable();
    if (playOnEnable) play();
}

void ParticleEmitter::onDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleEmitter::play() {
    for (const Ref<ParticleEmitter>& emitter : object().getAllInChildren<ParticleEmitter>()) emitter->begin();
}

void ParticleEmitter::stop() {
    for (const Ref<ParticleEmitter>& emitter : object().getAllInChildren<ParticleEmitter>()) emitter->emitting_ = false;
}

void ParticleEmitter::clear() {
    for (const Ref<ParticleEmitter>& emitter : object().getAllInChildren<ParticleEmitter>())
        emitter->particles_.clear();
}

void ParticleEmitter::begin() {
    if (std::exchange(emitting_, true)) return;
    time_ = 0;
    owed_ = 0;
    burstIsDue_ = true;
}

void ParticleEmitter::advance(float seconds) {
    if (!isPlaying() || seconds <= 0) return;
    clock_ += seconds;
    // After the clock, from which births are dated back, and before the sweep, so that a particle
    // born too old goes at once.
    if (emitting_) emitOver(seconds);
    std::erase_if(particles_,
                  [this](const Particle& particle) { return clock_ - particle.birth >= particle.lifetime; });
}

void ParticleEmitter::emitOver(float seconds) {
    const Vec3 place = object().position();
    // A fresh run has no former place, so no trail is laid from where the last run ended.
    if (time_ == 0) lastPlace_ = place;
    if (std::exchange(burstIsDue_, false)) {
        for (int i = 0; i < style.burst; ++i) emit(0, place);
    }

    // Births are spread over the frame and over the way that the object has come, so that a trail has no gaps.
    owed_ += style.rate * (style.loops ? seconds : std::clamp(style.duration - time_, 0.0f, seconds));
    // The fraction left over waits for the next frame. At a rate of 10 over 0.25 s, 2.5 are owed:
    // births aged 0.15 and 0.05, and 0.5 stays.
    while (owed_ >= 1 && style.rate > 0) {
        owed_ -= 1;
        const float age = std::min(owed_ / style.rate, seconds);
        emit(age, lerp(place, lastPlace_, age / seconds));
    }
    lastPlace_ = place;

    time_ += seconds;
    if (time_ < style.duration) return;
    emitting_ = style.loops;
    burstIsDue_ = style.loops;
    time_ = style.loops && style.duration > 0 ? wrap(time_, style.duration) : style.duration;
}

void ParticleEmitter::emit(float age, Vec3 place) {
    particles_.push_back(
        {clock_ - age, {place, object().rotation()}, random_.next(), pick(random_, style.lifetime), reach});
}

ParticleEmitter::Sprite ParticleEmitter::spriteOf(const Particle& particle) const {
    // Replays the same draws on each call, so a particle keeps its character between frames.
    // Adding, removing or reordering a draw changes those after it.
    Random random(particle.seed);
    const Pose origin = style.attached ? object().pose() : particle.origin;
    const float age = float(clock_ - particle.birth);
    const float share = age / particle.lifetime;

    const Vec3 inBox{random.unit() - 0.5f, random.unit() - 0.5f, random.unit() - 0.5f};
    const Vec3 start =
        origin.position + origin.rotation * (inBox * style.box + random.insideUnitSphere() * style.radius);
    const Vec3 heading = origin.rotation * (rotationBetween(kForward, style.aim) * withinCone(random, style.cone));
    const Vec3 launch = heading * pick(random, style.speed);
    const Vec3 pull = kDown * style.gravity;
    const Flight flight(style.drag, age);
    const Vec3 phase = random.direction() * kPi;
    // Taking off the sine at birth starts the sway at zero. Two sines differ by at most 2, so it
    // stays within `flutter` on each axis, as bounds() assumes.
    const Vec3 sway = (glm::sin(phase + age * Vec3(2.1f, 1.3f, 1.7f)) - glm::sin(phase)) * (style.flutter / 2);

    Vec3 flown = launch * flight.coasted + pull * flight.pulled;
    const float way = length(flown);
    const bool stopped = way > particle.reach;
    if (stopped) flown *= particle.reach / way;

    Sprite sprite;
    sprite.position = start + flown + sway;
    sprite.streak = stopped ? Vec3(0) : (launch * std::exp(-style.drag * age) + pull * flight.coasted) * style.streak;
    sprite.size = pick(random, style.size) * lerp(1.0f, style.growth, share);
    sprite.angle = 360 * random.unit();
    // Kept apart from the line above, because within one sum the order of the two draws would be
    // unspecified.
    sprite.angle += random.between(-style.spin, style.spin) * age;
    sprite.color = colorAt(style.colors, share);
    return sprite;
}

std::vector<ParticleEmitter::Sprite> ParticleEmitter::sprites() const {
    std::vector<Sprite> result;
    result.reserve(particles_.size());
    for (const Particle& particle : particles_) result.push_back(spriteOf(particle));
    return result;
}

Bounds ParticleEmitter::bounds() const {
    Bounds origins{object().position(), object().position()};
    if (particles_.empty()) return origins;
    const Quat rotation = object().rotation();
    bool hasTurned = false;
    for (const Particle& particle : particles_) {
        if (style.attached) break;
        origins.include(particle.origin.position);
        hasTurned |= particle.origin.rotation != rotation;
    }
    const Flight flight(style.drag, style.lifetime.high);
    const float travel = style.speed.high * (flight.coasted + style.streak);
    // Doubled because this is a full width. Half the box's diagonal plus the travel is enough
    // whatever the rotation.
    Bounds spread = Bounds::around({}, Vec3(length(style.box) + 2 * travel));
    // The tighter box needs one rotation shared by the particles. To the sides it grows by the
    // arc, which is no shorter than the true deviation.
    if (!hasTurned && style.cone < kNarrowCone) {
        // A wide, flat source such as a sky would otherwise reach as far up and down as it does across.
        const Vec3 along = rotation * normalized(style.aim) * travel, astray(travel * radians(style.cone));
        spread = Bounds::around({}, style.box).transformed(composeMatrix({}, rotation, Vec3(1)));
        spread = {spread.min + glm::min(along, 0.0f) - astray, spread.max + glm::max(along, 0.0f) + astray};
    }
    // Growth below 1 shrinks a particle, so its size at birth is then the largest.
    const float reach = style.radius + style.flutter + style.size.high * std::max(style.growth, 1.0f);
    const Vec3 fall = kDown * (style.gravity * flight.pulled);
    return {origins.min + spread.min - reach + glm::min(fall, 0.0f),
            origins.max + spread.max + reach + glm::max(fall, 0.0f)};
}

}  // namespace vant
