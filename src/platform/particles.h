#pragma once

#include "platform/animation/staged.h"
#include "platform/color.h"

namespace vant {

/// Each particle draws its own value from between the two.
struct Spread {
    Spread(float both = 0) : low(both), high(both) {}
    Spread(float lowest, float highest) : low(lowest), high(highest) {}

    float low;
    float high;
};

enum class ParticleShape { Glow, Puff, Flake, Star, Ring };

/// What an emitter gives off. Particles leave along the object's forward axis.
struct ParticleStyle {
    float duration = 1;  ///< Seconds of emission, or of one round when it loops.
    bool loops = true;
    float rate = 0;  ///< Particles a second.
    int burst = 0;   ///< Particles at the start of each round.
    Spread lifetime = 1;

    Vec3 box;               ///< The size of the box that they start in...
    float radius = 0;       ///< ...and how far from it.
    Vec3 aim = kForward;    ///< In the object's axes.
    float cone = 0;         ///< Degrees away from the aim; 180 is every direction.
    Spread speed = 0;       ///< Metres a second.
    float gravity = 0;      ///< Metres a second squared; negative rises.
    float drag = 0;         ///< The rate at which speed is lost, a second.
    float flutter = 0;      ///< Metres that they sway from their course.
    bool attached = false;  ///< They move with the object after they have left.

    ParticleShape shape = ParticleShape::Glow;
    Spread size = 0.1f;  ///< Metres across at birth.
    float growth = 1;    ///< The factor of that by the end.
    float spin = 0;      ///< Degrees a second at most, either way.
    float streak = 0;    ///< Drawn as long as the way they cover in that many seconds.
    /// Spread evenly over a particle's life.
    std::vector<Color> colors = {colors::white, colors::white.withAlpha(0)};
    /// They add their light to what is behind them; otherwise they cover it.
    bool glows = true;
};

/// A particle system. It gives its object a renderer when it wakes. Playing, stopping and clearing reach the emitters
/// on the objects below it too.
class ParticleEmitter : public Staged {
public:
    explicit ParticleEmitter(ParticleStyle particleStyle = {});

    ParticleStyle style;
    bool playOnEnable = true;
    /// Whether its particles are drawn.
    bool visible = true;
    /// How far a particle may fly from where it started before it stops there, as against a wall in its way. Each
    /// keeps the reach of the moment it was born.
    float reach = kInfinity;

    /// Starts emitting from time 0, unless it is emitting already.
    void play();
    /// Stops emitting; the particles in the air live on.
    void stop();
    /// Removes the particles in the air. Deactivating the object stops and clears.
    void clear();

    bool isEmitting() const { return emitting_; }
    /// Emitting, or with particles in the air.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    float duration() const { return style.duration; }
    float maxLifetime() const { return style.lifetime.high; }
    /// Seconds into the round. Only this emitter's.
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }

    /// How a particle looks now, in the world.
    struct Sprite {
        Vec3 position;
        Vec3 streak;
        float size;
        float angle;
        Color color;
    };
    /// Oldest first.
    std::vector<Sprite> sprites() const;
    /// A box in the world that holds them all.
    Bounds bounds() const;

private:
    /// All else follows from these and its age, so a particle that nobody draws costs nothing.
    struct Particle {
        double birth;
        Pose origin;
        uint32_t seed;
        float lifetime;
        float reach;
    };

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void advance(float seconds) override;

    void begin();
    void emit(float age, Vec3 place);
    void emitOver(float seconds);
    Sprite spriteOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    Random random_;
    double clock_ = 0;
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool burstIsDue_ = false;
    Vec3 lastPlace_;
};

}  // namespace vant
