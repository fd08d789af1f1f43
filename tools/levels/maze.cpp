/*
 * Turns a drawing of characters into the inner walls of a room. Columns and rows alternate between
 * two widths, and edge turns their indices into metres from the room's corner. buildWalls goes
 * through the grid once along x and once along z, and joins neighbouring wall cells into runs, so
 * that a long wall becomes one piece. The outermost cells are skipped throughout.
 */
#include "levels/maze.h"

namespace vant::levels {

MazeGrid::MazeGrid(const Statement& header) : cell_(header.option("cell", "0.4,2").vec2()) {
    for (const Statement& line : header.children) {
        if (line.word != "|") continue;
        // The drawing has north at the top, so each new line goes in front of the rows already
        // read.
        rows_.insert(rows_.begin(), line[0].text());
        if (rows_.front().size() != rows_.back().size()) line.fail("this row is not as long as the first");
    }
    if (rows_.size() < 3 || rows_[0].size() < 3) header.fail("a maze needs at least three rows and columns");
    if (std::min(cell_.x, cell_.y) <= 0) header.fail("a maze's cells need a size");
}

float MazeGrid::edge(int index) const {
    // Whole-number division is intended. With cells of 0.4 and 2, indices 1 to 4 begin at 0.1,
    // 2.1, 2.5 and 4.5. Index 0 has no meaningful place.
    return kHalfWall + float(index / 2) * cell_[1] + float((index - 1) / 2) * cell_[0];
}

bool MazeGrid::isWall(int axis, int along, int line) const {
    return (axis == 0 ? rows_[line][along] : rows_[along][line]) == '#';
}

std::vector<glm::ivec2> MazeGrid::runs(int axis, const std::function<bool(int)>& holds) const {
    std::vector<glm::ivec2> found;
    for (int i = 1; i + 1 < count(axis); ++i) {
        if (!holds(i)) continue;
        // A new run starts empty and grows by the line below: cells 1, 2 and 5 give (1, 3) and (5,
        // 6).
        if (found.empty() || found.back()[1] != i) found.emplace_back(i, i);
        ++found.back()[1];
    }
    return found;
}

std::vector<Vec3> MazeGrid::cellsWith(char letter) const {
    std::vector<Vec3> cells;
    for (int z = 1; z + 1 < count(2); ++z) {
        for (int x = 1; x + 1 < count(0); ++x) {
            if (rows_[z][x] == letter) cells.emplace_back((edge(x) + edge(x + 1)) / 2, 0, (edge(z) + edge(z + 1)) / 2);
        }
    }
    return cells;
}

void MazeGrid::buildWalls(Room& room, const Lining& lining) const {
    const Vec3 corner = room.bounds.min;
    for (const int axis : {0, 2}) {
        const int across = 2 - axis;
        const auto span = [&](glm::ivec2 run) {
            return Rect{{corner[axis] + edge(run[0]), corner.y}, {edge(run[1]) - edge(run[0]), room.bounds.size().y}};
        };
        for (int line = 1; line + 1 < count(across); ++line) {
            const float near = corner[across] + edge(line), thickness = edge(line + 1) - edge(line);
            for (const glm::ivec2& run : runs(axis, [&](int i) { return isWall(axis, i, line); })) {
                const Wall wall{across, near, 1};
                // The pass along x already covers each wall cell once, so the pass along z adds no
                // solids.
                if (axis == 0) room.addSolid(wall.slab(span(run), 0, thickness), LevelSolid::Kind::Wall);
                // A run of one cell is usually just the end of a wall that crosses this one. A
                // lone pillar thus gets no occluder.
                if (run[1] - run[0] > 1) room.occluders.push_back(panelOn(wall, span(run), thickness / 2));
            }
            for (const int side : {-1, 1}) {
                // A wall's face lies kHalfWall inward of its middle, so the middle is set back by
                // that much to bring the face onto the cell's edge.
                const Wall wall{across, (side < 0 ? near : near + thickness) - float(side) * kHalfWall, float(side)};
                // Sides between two wall cells are left out. The neighbouring line may be the
                // border, so its characters count here.
                const auto shows = [&](int i) { return isWall(axis, i, line) && !isWall(axis, i, line + side); };
                for (const glm::ivec2& run : runs(axis, shows)) {
                    buildWallFace(room, lining, wall, span(run).origin.x, span(run).max().x);
                }
            }
        }
    }
}

}  // namespace vant::levels
