#pragma once

#include "levels/plan.h"

namespace vant::levels {

/// A line, and how far into its values the reading has come.
struct Cursor {
    const Statement& line;
    size_t index = 0;

    Statement::Value next() { return line[index++]; }
    /// Whether a number follows, rather than a flag or the end.
    bool hasNumber() const;
};

bool isShapeWord(std::string_view word);
/// Reads what follows the place on the line of a box, cylinder, stair and so on, and adds that to the room.
void addShape(Cursor values, const Mat4& frame, const Plan& plan, Room& room);

}  // namespace vant::levels
