/*
 * Tells the elevator when the boss enters its trigger. Leaving isn't detected here, so bossDentro
 * stays true until something calls EstoyDentro(false).
 */
#include "puzzles/machines/QuitaBoss.h"

#include "common/tags.h"
#include "platform/physics/collider.h"
#include "puzzles/machines/ControlAscensor.h"

namespace vant {

void QuitaBoss::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::Boss) EstoyDentro(true);
}

void QuitaBoss::EstoyDentro(bool estando) { ctrlAsecensor->bossDentro = estando; }

}  // namespace vant
