#include "player/doors/Puerta.h"

#include "common/layers.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/carving.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {
namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kSwingAngle = 90;
constexpr float kCutsceneAngle = -60;
/// Metres beyond the leaf's width from the hinge within which the player stands in the way of its swing.
constexpr float kClearOfLeaf = 0.5f;

bool isProp(const Collision& collision) { return collision.otherObject().layer() == layers::Prop; }

}  // namespace

void Puerta::onWake() {
    obs = object().get<NavObstacle>();
    msgDoor = object().get<TarnInteraccionActivar>();
    MiBox = object().get<BoxCollider>();
}

void Puerta::onFirstFrame() {
    playerTransform = TarniPlayer::Instance->object();
    pivotPosition = object().position();
    doorPivot = createObject(object().name + "Pivot", pivotPosition);
    // The leaf stays within its frame's tree, so that it is hidden and moved with it.
    doorPivot->setParent(object().parent());
    object().setParent(doorPivot);
    defaultAngles = doorPivot->angles();
    isClosed = true;
    isActive = false;
}

bool Puerta::WhoIsBehindDoor(const Object& someone) const {
    return dot(object().forward(), someone.position() - object().position()) < 0;
}

void Puerta::DoorPlayer() {
    // Whoever opens it decides whether it closes again: one that the player opened stays open.
    closeAgain = false;
    swing();
}

void Puerta::DoorEnemy(bool leftOpen) {
    closeAgain = leftOpen;
    swing();
}

void Puerta::swing() { start(isClosed ? DoorRotation(WhoIsBehindDoor(*playerTransform)) : CloseRotation()); }

bool Puerta::isPlayerInTheWay() const {
    const float reach = MiBox->size().x + kClearOfLeaf;
    return length(flat(playerTransform->position() - doorPivot->position())) < reach;
}

void Puerta::InteractCine() { start(DoorCine(true)); }

Routine Puerta::DoorRotation(bool frente) {
    duration = kSwingSeconds;
    audio::playAt(abreSound, object());
    if (isActive) co_return;
    targetRotation = {0, frente ? -kSwingAngle : kSwingAngle, 0};
    co_await swingOpen("DOORCLOSE");
    if (!closeAgain) co_return;
    const int opening = openings_;
    co_await seconds(waitInterval);
    co_await until([this] { return !isPlayerInTheWay(); });
    // Shut and opened again meanwhile, it belongs to that opening now.
    if (opening == openings_) start(CloseRotation());
}

Routine Puerta::DoorCine(bool abrePayer) {
    if (isActive) co_return;
    if (abrePayer) targetRotation = {0, kCutsceneAngle, 0};
    co_await swingOpen("Close");
}

Routine Puerta::swingOpen(const char* promptKey) {
    ++openings_;
    counter = 0;
    isActive = true;
    defaultAngles = doorPivot->angles();
    openRotation = defaultAngles + targetRotation;
    while (counter < duration) {
        counter += frameTime();
        LerpDoor(defaultAngles, openRotation, counter);
        MiBox->enabled = false;
        co_await nextFrame();
    }
    setCarving(obs, true);
    isClosed = false;
    if (msgDoor) msgDoor->interactionString = translate(promptKey);
    endSwing();
}

Routine Puerta::CloseRotation() {
    // The automatic close may come when the door has been shut and is opening anew. The two swings would then undo
    // each other for ever.
    if (isClosed) co_return;
    while (counter > 0) {
        MiBox->enabled = false;
        counter -= frameTime();
        LerpDoor(defaultAngles, openRotation, counter);
        co_await nextFrame();
    }
    if (msgDoor) msgDoor->interactionString = translate("DOOROPEN");
    setCarving(obs, false);
    isActive = false;
    isClosed = true;
    endSwing();
    audio::playAt(cierraSound, object());
}

void Puerta::endSwing() {
    // A prop that is still in the way touches the collider anew.
    topando = false;
    MiBox->enabled = true;
}

void Puerta::LerpDoor(Vec3 closedAngles, Vec3 openAngles, float progress) {
    if (!topando) doorPivot->setAngles(lerp(closedAngles, openAngles, progress / duration));
}

void Puerta::onCollisionEnter(const Collision& collision) { onCollisionStay(collision); }

void Puerta::onCollisionStay(const Collision& collision) {
    if (isProp(collision)) topando = true;
}

void Puerta::onCollisionExit(const Collision& collision) {
    // The leaf's own collider going off for a swing also ends the contact, but the prop is still in the way.
    if (isProp(collision) && MiBox->enabled) topando = false;
}

}  // namespace vant
