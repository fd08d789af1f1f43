/*
 * Runs an automatic door from its trigger volume. Each collider that enters is noted in inside_,
 * and then the pass level decides whether the door opens; on an exit the list is pruned, and an
 * open door closes once it is empty. AutoCierre goes round both the sensor and the pass, and uses
 * a timer.
 */
#include "player/doors/OpenCloseDoor.h"

#include "common/layers.h"
#include "flow/game/GameGestor.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "puzzles/hive/GestorCables.h"

namespace vant {
namespace {

constexpr float kAutoCloseSeconds = 4;

}  // namespace

void OpenCloseDoor::onFirstFrame() {
    anim = object().getInParents<Animator>();
    audioSource = object().getInParents<AudioSource>();
}

void OpenCloseDoor::onTriggerEnter(Collider& other) {
    logInfo("ter{}", other.object().name);
    // Noted before the pass is tested, so that one who was refused still counts as inside if the
    // door opens by other means.
    if (std::ranges::find(inside_, Ref(other)) == inside_.end()) inside_.emplace_back(other);
    // Each level looks at its own flag alone: at level 2, lv1 does not open the door.
    if (level == 0 || (level == 1 && mGesCable->lv1) || (level == 2 && mGesCable->lv2)) return setOpen(true);
    if (other.object().layer() != layers::Player) return;
    if (level == 1) GameGestor::Instance->SacaTexto("Kestrel/step1B");
    if (level == 2) GameGestor::Instance->SacaTexto("Kestrel/step2");
}

void OpenCloseDoor::onTriggerExit(Collider& other) {
    std::erase(inside_, Ref(other));
    // One that was switched off or removed inside never leaves.
    std::erase_if(inside_, [](const Ref<Collider>& collider) { return !collider || !collider->isRunning(); });
    if (isOpen && inside_.empty()) Cierra();
}

void OpenCloseDoor::AutoCierre() {
    if (isOpen) return;
    setOpen(true);
    callLater("Cierra", kAutoCloseSeconds, &OpenCloseDoor::Cierra);
}

void OpenCloseDoor::setOpen(bool open) {
    isOpen = open;
    anim->setTrigger(open ? "OpenDoor" : "CloseDoor");
    audioSource->play();
}

}  // namespace vant
