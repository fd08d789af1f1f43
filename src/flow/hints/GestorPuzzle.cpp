/*
 * Muestrame stores the panel that asks before the video is offered, so that DalePista can later
 * reveal that same panel.
 */
#include "flow/hints/GestorPuzzle.h"

#include "frontend/adverts/AdsGestion.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace vant {

void PistaPuzzle::CambioIcono() {
    miText->text = translate(miPista);
    imgVideo->enabled = false;
    imgPuzzle->enabled = true;
}

void GestorPuzzle::Muestrame(Ref<PistaPuzzle> panel) {
    pistaPedida = panel;
    misAds->QuestMostrar();
}

void GestorPuzzle::DalePista() {
    object().get<AudioSource>()->play();
    // With no panel stored, the sound plays but nothing is revealed.
    if (pistaPedida) pistaPedida->CambioIcono();
}

}  // namespace vant
