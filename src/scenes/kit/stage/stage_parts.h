#pragma once

// The pieces that addStage puts together.

#include "scenes/kit/stage/stage.h"
#include "scenes/kit/style/style.h"

namespace vant {

class UIEffects;

/// A full-screen colour that fades, on a canvas of its own.
UIEffects& addFader(std::string name, int sortingOrder, Color color);
/// A round button among the on-screen controls, with a caption under it.
Button& addControlButton(Object& parent, std::string name, style::Icon icon, const std::string& caption,
                         InputButton key, PadButton padButton);

/// Whether asking for a rewarded video now would come to anything.
bool isVideoAtHand();

/// The cinema background, hint line, day text, timers and skip button.
void addCaptions(LevelStage& stage);
/// The continue window, the end screen and the rating prompt.
void addWindows(LevelStage& stage);
/// The hint button and its panel, the guide line and the item icons.
void addHintDevices(LevelStage& stage);
/// The monitor that the camera faces before a staged advert.
void addAdvertBooth(GameGestor& game);
/// The alarm light and the buttons of the car and the elevator.
void addOfficeControls(LevelStage& stage);
/// The mission manager with its photo camera and annoyance meter.
void addMissionKit(LevelStage& stage);

}  // namespace vant
