#pragma once

#include "platform/scene.h"

namespace vant {

class BoxCollider;
class NavObstacle;
class TarnInteraccionActivar;

/// A hinged door that swings away from the player. It sits on the leaf, whose origin is the hinge.
class Puerta : public Component {
public:
    bool isClosed = true;
    bool isActive = false;  ///< It has started to open and has not been closed since.
    float counter = 0;      ///< Seconds of swing, from 0 when closed to `duration` when open.
    float duration = 0.5f;
    Vec3 defaultAngles;
    Vec3 targetRotation;
    Vec3 openRotation;
    bool closeAgain = false;  ///< Of the last opening: an enemy's that closes again by itself.
    float waitInterval = 0;   ///< Seconds before it closes by itself.
    bool topando = false;     ///< A prop is in the way.
    Ref<Object> doorPivot;
    Vec3 pivotPosition;
    Ref<Object> playerTransform;
    Ref<NavObstacle> obs;
    Ref<TarnInteraccionActivar> msgDoor;
    Ref<BoxCollider> MiBox;
    std::string abreSound;    ///< The sound group of opening.
    std::string cierraSound;  ///< The sound group of closing.

    /// Opens it when it is closed, and otherwise closes it. It stays as the player leaves it.
    void DoorPlayer();
    /// The same for an enemy. With `leftOpen` it closes again by itself, once the player is out of its way.
    void DoorEnemy(bool leftOpen);
    /// Opens it part of the way and silently, for a cutscene.
    void InteractCine();
    bool WhoIsBehindDoor(const Object& someone) const;

    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

private:
    void onWake() override;
    void onFirstFrame() override;
    void swing();
    /// Within reach of the leaf as it swings.
    bool isPlayerInTheWay() const;
    Routine DoorRotation(bool frente);
    Routine CloseRotation();
    Routine DoorCine(bool abrePayer);
    Routine swingOpen(const char* promptKey);
    void endSwing();
    void LerpDoor(Vec3 closedAngles, Vec3 openAngles, float progress);

    int openings_ = 0;
};

}  // namespace vant
