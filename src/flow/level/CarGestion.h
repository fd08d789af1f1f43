#pragma once

#include "platform/scene.h"

namespace vant {

class SimpleCarController;
class TarnInteraccionActivar;

/// Picks the one car of the car park that opens, and hands it to the player. It sits beside the game manager.
class CarGestion : public Component {
public:
    Refs<TarnInteraccionActivar> TarnActCoches;  ///< The cars' doors.
    Refs<SimpleCarController> CtrlCoches;        ///< The cars, in the same order.
    int actCar = 0;                              ///< The index of the escape car.
    Ref<Object> FalsoCar;                        ///< Where it stands in the last cutscene.

    /// The player gets in.
    void ActivaCar();
    /// The player gets out.
    void BajaCar();
    /// Blows the escape car up.
    void ExplotaME();
    /// Puts it in place for the last cutscene.
    void CineCarEnd();

private:
    void onFirstFrame() override;
    void unlockEscapeCar();
    SimpleCarController& escapeCar() const;
};

}  // namespace vant
