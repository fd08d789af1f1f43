#pragma once

#include "platform/scene.h"

namespace vant {

class ControlAscensor;

/// The zone in the elevator's cabin that notices the boss.
class QuitaBoss : public Component {
public:
    Ref<ControlAscensor> ctrlAsecensor;

    /// The cyborg says whether it is in the cabin.
    void EstoyDentro(bool estando);

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace vant
