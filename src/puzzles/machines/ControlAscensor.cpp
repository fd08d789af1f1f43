/*
 * Moves the elevator cabin between two floors and keeps its doors, its rider and the boss in step.
 * A ride or a call closes the cabin door and sets activa, which blocks further requests until it
 * is cleared from outside. MoverAscensor must follow once the door has closed. Its routine moves
 * the cabin and ends in stopAt, which opens the doors and frees the player.
 */
#include "puzzles/machines/ControlAscensor.h"

#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/clip_player.h"
#include "player/camera/CamController.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kArrivalDistance = 0.05f;
constexpr float kBoostedSpeed = 2.5f;

}  // namespace

void ControlAscensor::onWake() {
    miAnim = object().get<ClipPlayer>();
    // The upper stop is wherever the cabin stands on waking, so the scene must place it at the
    // first floor.
    posPrimero = object().position();
}

void ControlAscensor::onFirstFrame() {
    firstFloor = true;
    velocidad = 1;
    SeguroBajo->play("Cierra0");
    usuario = GameGestor::Instance->elPlayer;
}

void ControlAscensor::CambiaPlanta() {
    // No ride starts while the player may not hide or the boss is in the cabin.
    if (!GestorIA::Instance->mePuedoEsconde || bossDentro) {
        showHint("noVisible");
        return;
    }
    if (activa) return;
    // Parented so that he moves with the cabin. stopAt undoes this.
    usuario->setParent(ascensor);
    holdPlayer();
    CamController::instance->canLook = true;
    closeForRide();
}

void ControlAscensor::VenPrimero() {
    if (!firstFloor && !activa && !bossDentro) closeForRide();
}

void ControlAscensor::VenPlantaB() {
    if (firstFloor && !activa && !bossDentro) closeForRide();
}

void ControlAscensor::closeForRide() {
    play(*miAnim, "ClosEleva");
    activa = true;
}

void ControlAscensor::MoverAscensor() { start(ReturnToNormalPos(firstFloor ? posBajo : posPrimero)); }

Routine ControlAscensor::ReturnToNormalPos(Vec3 Destino) {
    Object& cabin = object();
    posBefore = cabin.position();
    while (distance(cabin.position(), Destino) > kArrivalDistance) {
        // The boss sends the cabin back to where it set off. firstFloor has not flipped yet, so
        // the doors of that floor open.
        if (bossDentro) {
            stopAllRoutines();
            stopAt(posBefore);
            co_return;
        }
        // Covers a share of the remaining distance per frame, 2% at speed 1 and 0.02 seconds a
        // frame. The cabin slows as it nears and would not quite arrive, hence kArrivalDistance
        // and the exact placing in stopAt.
        cabin.setPosition(lerp(cabin.position(), Destino, velocidad * frameTime()));
        co_await nextFrame();
    }
    co_await seconds(1 / velocidad);
    // Must flip before stopAt, because OpenDoor picks the safety door by it.
    firstFloor = !firstFloor;
    co_await seconds(1 / velocidad);
    stopAt(Destino);
}

void ControlAscensor::stopAt(Vec3 position) {
    // While it still carries the rider, or he would be left behind in the shaft.
    object().setPosition(position);
    OpenDoor();
    usuario->setParent(nullptr);
    releasePlayer();
}

void ControlAscensor::OpenDoor() {
    if (firstFloor) {
        play(*SeguroFirst, "Abre1");
    } else {
        play(*SeguroBajo, "Abre0");
    }
    play(*miAnim, "OpenEleva");
}

void ControlAscensor::SoloClose() {
    if (firstFloor) {
        play(*SeguroFirst, "CierraSeguridad");
    } else {
        play(*SeguroBajo, "Cierra0");
    }
}

void ControlAscensor::CloseCine() { play(*miAnim, "ClosSolo"); }

void ControlAscensor::AbreBajo() { play(*SeguroBajo, "Abre0"); }

void ControlAscensor::play(ClipPlayer& door, std::string_view clip) const { door.play(clip, velocidad); }

void ControlAscensor::SuperElevator() { velocidad = kBoostedSpeed; }

void ControlAscensor::ActivoNo() {
    activa = false;
    bossDentro = false;
}

}  // namespace vant
