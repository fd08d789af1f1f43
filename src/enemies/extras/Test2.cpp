/*
 * Sets both triggers again on every frame while actuando is on.
 */
#include "enemies/extras/Test2.h"

#include "platform/animation/animator.h"

namespace vant {

void Test2::onFrame() {
    if (!actuando) return;
    lord1->setTrigger("atacar");
    cam1->setTrigger("zdfds");
}

}  // namespace vant
