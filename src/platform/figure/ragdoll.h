#pragma once

#include "platform/figure/figure_model.h"

namespace vant {

class Animator;
class Body;

/// Lets the figure on its object go limp. Its limbs are solid only while their bodies are free, and once those are
/// kinematic again the figure gets up from where it lies, whoever switched them.
class Ragdoll : public PlatformComponent {
public:
    /// Gives the limbs of a model that `root` wears kinematic bodies, colliders and joints.
    static Ragdoll& addTo(Object& root, const FigureModel& model);

    /// The animator's state for getting up, if it has one.
    std::string risingState = "get up";

    /// The hips first.
    Refs<Body> bodies() const;
    bool isLimp() const;
    /// Disables the animator and frees the bodies, with that velocity at the top of the figure.
    void fall(Vec3 push = {});
    /// Moves the object to where the figure lies, at its own height, and hands the limbs back to the animator.
    void getUp();

private:
    struct Limb {
        Ref<Body> body;
        Ref<Collider> collider;
        Vec3 restPosition;
        Pose lying;
    };

    void onPhysicsStep() override { notice(); }
    void onLateFrame() override;
    void notice();
    void topple();
    void rise();

    std::vector<Limb> limbs_;
    bool wasLimp_ = false;
};

}  // namespace vant
