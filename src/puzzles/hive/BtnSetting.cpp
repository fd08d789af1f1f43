/*
 * Passes a button's presses to its board and controls its colour. A press lights it for half a
 * second, while Emite holds it lit and blocks presses until it is called with 1.
 */
#include "puzzles/hive/BtnSetting.h"

#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/hive/PuzzSimon.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kFlashSeconds = 0.5f;

}  // namespace

void BtnSetting::onWake() { spriteRenderer = object().get<MeshRenderer>(); }

void BtnSetting::Emite(int micolor) {
    busy = micolor != 1;
    spriteRenderer->ownMaterial()->setColor(busy ? highlightColor : normalColor);
}

void BtnSetting::onPointerDown(const PointerEvent&) {
    // Presses are dropped while the board plays its sequence, so they cannot mix with the
    // playback.
    if (board->animatingSequence || busy) return;
    board->AddToUserSequence(ID);
    logInfo("mando my id{}", ID);
    flash();
}

void BtnSetting::flash() { start(lightBriefly()); }

Routine BtnSetting::lightBriefly() {
    // Uses the renderer's own material, as Emite does, so both act on the same colour.
    spriteRenderer->ownMaterial()->setColor(highlightColor);
    playSound("beep1");
    co_await seconds(kFlashSeconds);
    // The error display may have begun meanwhile, and it puts the colour back itself.
    if (!busy) spriteRenderer->ownMaterial()->setColor(normalColor);
}

}  // namespace vant
