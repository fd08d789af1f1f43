#pragma once

#include "platform/color.h"
#include "platform/scene.h"
#include "platform/ui/events.h"

namespace vant {

class MeshRenderer;
class PuzzSimon;

/// One coloured button of a Simon box.
class BtnSetting : public Component, public PointerTarget {
public:
    static constexpr int kNoId = -1;

    Color normalColor;
    Color highlightColor;
    int ID = kNoId;
    Ref<MeshRenderer> spriteRenderer;
    Ref<PuzzSimon> board;
    bool busy = false;  ///< Lit by the error display.

    /// 1 frees it and gives it its normal colour; anything else lights it and makes it busy.
    void Emite(int micolor);
    void flash();
    void onPointerDown(const PointerEvent& event) override;

private:
    void onWake() override;
    Routine lightBriefly();
};

}  // namespace vant
