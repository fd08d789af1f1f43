#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vant {

class Body;

/// A shot in flight. What it does depends on the tag of what it hits.
class ProjectileMoveScript : public Component {
public:
    bool bounce = false;  ///< It rebounds once and is harmless.
    float bounceForce = 10;
    Template muzzleTemplate;
    Template hitTemplate;
    AudioClip shotSFX;
    AudioClip hitSFX;
    Refs<Object> trails;
    Vec3 startPos;
    bool collided = false;
    Ref<Body> rb;

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void onFirstFrame() override;
    void rebound(Vec3 point, Vec3 normal);
    void playHitEffects(Vec3 point, Vec3 normal);
    void playOnce(const AudioClip& clip);
    Routine DestroyParticle(float waitTime);
};

}  // namespace vant
