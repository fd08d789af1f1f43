#pragma once

#include "platform/scene.h"

namespace vant {

class GameGestor;
class Label;

/// Frames the cutscenes: it lifts the cinema background once that has covered the screen, brings it back for the end,
/// and meanwhile shows the bars above and below the picture, with the hint line as a subtitle.
class Projectionist : public Component {
public:
    /// Seconds that the background takes to cover the screen.
    static constexpr float kCoverSeconds = 1;

    Ref<GameGestor> game;
    Ref<Object> bars;
    /// Plain black behind the faders. They restart from clear, and it keeps the level from flashing through.
    Ref<Object> curtain;

    /// A cutscene has started.
    void open();
    /// It is about to end.
    void cover();
    /// Covers the screen and gives the end signal of a cutscene that has a code.
    void endCodedCutscene();
    void showSubtitle(const std::string& key);

private:
    void onWake() override;
    void onLateFrame() override;
    Routine openWhenCovered();
    void fitHintLine(bool asSubtitle);
    void placeDayText();

    bool closing_ = false;
    std::string fittedText_;
    float fittedWidth_ = -1;
};

}  // namespace vant
