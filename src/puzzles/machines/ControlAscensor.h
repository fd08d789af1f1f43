#pragma once

#include "platform/scene.h"

namespace vant {

class ClipPlayer;

/// The elevator between the office floor and the car park. It sits on the cabin.
class ControlAscensor : public Component {
public:
    Ref<ClipPlayer> miAnim;  ///< The cabin door: "ClosEleva", "OpenEleva", "ClosSolo".
    Vec3 posBajo;            ///< The cabin at the lower floor.
    Vec3 posPrimero;         ///< And at the first.
    bool firstFloor = true;
    bool activa = false;          ///< A ride or a call is under way. The scene clears it.
    Ref<ClipPlayer> SeguroFirst;  ///< The upper safety door: "CierraSeguridad", "Abre1".
    Ref<ClipPlayer> SeguroBajo;   ///< The lower one: "Cierra0", "Abre0".
    Ref<Object> usuario;
    Ref<Object> ascensor;  ///< What the rider is parented to.
    float velocidad = 1;
    bool bossDentro = false;  ///< The boss is in the cabin.
    Vec3 posBefore;

    /// The player asks for a ride to the other floor.
    void CambiaPlanta();
    /// Calls the cabin up.
    void VenPrimero();
    /// Calls the cabin down.
    void VenPlantaB();
    /// Sets off, once the cabin door has closed.
    void MoverAscensor();
    void OpenDoor();
    /// Closes only the safety door of the cabin's floor.
    void SoloClose();
    /// Closes the cabin door with no ride to follow.
    void CloseCine();
    /// Opens the lower safety door.
    void AbreBajo();
    void SuperElevator();
    void OpenDoors(bool estado) { activa = estado; }
    void ActivoNo();
    void BossDentro(bool dentro) { bossDentro = dentro; }

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine ReturnToNormalPos(Vec3 Destino);
    void closeForRide();
    void stopAt(Vec3 position);
    void play(ClipPlayer& door, std::string_view clip) const;
};

/// Marks the elevator's speed-up button.
class AceeroVelocidad : public Component {};

}  // namespace vant
