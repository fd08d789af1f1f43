#pragma once

#include <optional>

#include "platform/scene.h"
#include "player/inventory/NoteEntry.h"

namespace vant {

/// A note that the player gets by using or looking at its object, or by itself after a delay.
class TarnAttachedNote : public Component {
public:
    std::string noteTitle = "Note Title Here";
    std::string noteBody = "Note Body Here";
    float seconds = 0;  ///< Until it collects itself; kInfinity for never.
    bool collected = false;

    std::string NoteTitle() const;
    std::string NoteBody() const;
    bool Collected() const { return collected; }
    /// Nothing the second time.
    std::optional<NoteEntry> collectNote();

private:
    void onFirstFrame() override;
    Routine collectLater();
};

}  // namespace vant
