#pragma once

#include "levels/shell.h"

namespace vant::levels {

/// The drawing under a "maze" line, in which "#" is wall. Its border is the room's own four walls.
class MazeGrid {
public:
    explicit MazeGrid(const Statement& header);

    /// Of its room.
    Vec2 size() const { return Vec2(edge(count(0) - 1), edge(count(2) - 1)) + kHalfWall; }
    /// The middles of the cells that hold this letter, from the room's corner.
    std::vector<Vec3> cellsWith(char letter) const;
    void buildWalls(Room& room, const Lining& lining) const;

private:
    int count(int axis) const { return int(axis == 0 ? rows_[0].size() : rows_.size()); }
    /// Where a column or row begins, from the room's corner.
    float edge(int index) const;
    bool isWall(int axis, int along, int line) const;
    /// The first and one past the last of each run of inner cells along `axis` for which `holds` is true.
    std::vector<glm::ivec2> runs(int axis, const std::function<bool(int)>& holds) const;

    /// From south to north.
    std::vector<std::string> rows_;
    /// The widths of the even and of the odd columns and rows.
    Vec2 cell_;
};

}  // namespace vant::levels
