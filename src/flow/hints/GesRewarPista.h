#pragma once

#include "platform/scene.h"

namespace vant {

class Label;

/// The hint for hidden objects, which holds the player still while it shows.
class GesRewarPista : public Component {
public:
    Refs<Object> objetosCaldera;  ///< Those still to be found.
    Ref<Label> AvisoTextVideo;
    bool noQuedanOcultos = false;

    /// That object has been found.
    void QuitaEste(Ref<Object> quitaObjeto);
    /// Refreshes the video button's notice.
    void CheckSiQuedan();
    void CambioTexto(bool tenemos);
    void VideoCompleto();

private:
    Routine MuestraConCam();
};

}  // namespace vant
