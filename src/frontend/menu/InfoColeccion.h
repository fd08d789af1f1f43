#pragma once

#include "platform/scene.h"

namespace vant {

class Picture;

/// An entry of the collection screen, grey until its figure has been earned.
class InfoColeccion : public Component {
public:
    int CualSoy = 0;  ///< Which entry it is, 0 to 6.
    Ref<Picture> marco;
    Ref<Picture> imgPJ;

    /// Lights it or greys it.
    void CambioEstado(bool estado);

private:
    void onWake() override;
    void onEnable() override;
};

}  // namespace vant
