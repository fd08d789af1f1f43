#pragma once

#include "platform/scene.h"

namespace vant {

/// Receives a cutscene's signals: subtitles, fog, fades and its end.
class GestorFrases : public Component {
public:
    int fraseEnd1 = 0;        ///< Numbered phrases shown so far.
    std::string fraseSumada;  ///< What their keys begin with.

    /// Shows the next numbered phrase.
    void TMLFrase();
    void SacaFraseString(const std::string& texto);
    void ActivaFog();
    void FinCine();
    void FadeIn();
    void FadeOut();
};

}  // namespace vant
