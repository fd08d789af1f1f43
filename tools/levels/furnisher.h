#pragma once

#include <map>
#include <random>

#include "levels/maze.h"
#include "levels/solids.h"

namespace vant::levels {

/// The "prop" lines, by name.
using Props = std::map<std::string, const Statement*>;

/// Carries out the lines that put things into one room.
class Furnisher {
public:
    Furnisher(Plan& plan, Room& room, const Props& props, const MazeGrid* maze);

    void add(const Statement& line);

private:
    /// The room itself, or one use of a prop.
    struct Scope {
        Mat4 frame{1};
        /// The line that placed the prop, and the prop's own first line.
        const Statement* use = nullptr;
        const Statement* definition = nullptr;
        /// What the markers in it are named after. A prop that was given no name has none.
        std::optional<std::string> markerPrefix;
        int depth = 0;
    };

    /// Carries out the line once for each of its repeats.
    void add(const Statement& source, const Scope& scope);
    /// Fills in each "$name", and draws one of each "a|b|c".
    Statement resolve(const Statement& source, const Scope& scope);
    /// Where each copy of the line goes, within the scope.
    std::vector<Mat4> copiesOf(const Statement& line) const;
    Mat4 readPlace(Cursor& values, bool takesYaw) const;
    void addOne(const Statement& line, const Scope& scope, const Mat4& copy);
    void addProp(const Statement& line, const Scope& scope, const Mat4& frame);
    void addLamp(Cursor values, const Mat4& frame);
    void addText(Cursor values, const Mat4& frame);
    void addUnseenBox(Cursor values, const Mat4& frame);

    Plan& plan_;
    Room& room_;
    const Props& props_;
    const MazeGrid* maze_;
    /// Seeded by the room's name, so that a change to one room leaves the others as they were.
    std::minstd_rand draws_;
};

}  // namespace vant::levels
