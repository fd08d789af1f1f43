#pragma once

#include "platform/scene.h"

namespace vant {

class AdsGestion;
class Label;
class Picture;

/// A panel that gives away a puzzle's hint for a video.
class PistaPuzzle : public Component {
public:
    std::string miPista;  ///< The hint's key.
    Ref<Label> miText;
    Ref<Picture> imgVideo, imgPuzzle;

    /// Reveals the hint.
    void CambioIcono();
};

/// Remembers which hint panel asked for a video.
class GestorPuzzle : public Component {
public:
    Refs<PistaPuzzle> pistas;
    Ref<AdsGestion> misAds;
    Ref<PistaPuzzle> pistaPedida;

    /// Asks for the video on that panel's behalf.
    void Muestrame(Ref<PistaPuzzle> panel);
    /// Reveals the panel that asked last.
    void DalePista();
};

}  // namespace vant
