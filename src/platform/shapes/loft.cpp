/*
 * Stretches a skin over a grid of points given row by row. Each point gets a normal from its
 * neighbours, then one vote over the whole grid decides whether all normals must be flipped to
 * point away from `inside`. Rows and columns may therefore run either way, as addSkin leads to
 * addFace, which winds by the normals.
 */
#include "platform/shapes.h"

namespace vant {

Shapes& Shapes::loft(const std::vector<std::vector<Vec3>>& rows, Vec3 inside, bool closed) {
    if (rows.size() < 2) return *this;
    const int rowCount = int(rows.size());
    const int columns = int(rows.front().size());
    const auto point = [&](int row, int column) {
        // A closed row wraps, so column -1 is the last and column `columns` the first again; an
        // open one repeats its border point. The first row sets the column count, and `at` throws
        // if a later row is shorter.
        const int place = closed ? (column + columns) % columns : std::clamp(column, 0, columns - 1);
        return rows[std::clamp(row, 0, rowCount - 1)].at(place);
    };
    const auto slant = [&](int row, int column) {
        // Three rows and columns take part, so that a row or column that is drawn together to a point has a normal too.
        Vec3 along;
        Vec3 across;
        for (int step = -1; step <= 1; ++step) {
            along += point(row + step, column + 1) - point(row + step, column - 1);
            across += point(row + 1, column + step) - point(row - 1, column + step);
        }
        return normalized(cross(normalized(along), normalized(across)));
    };

    std::vector<std::vector<Corner>> skin(rows.size());
    float outwardness = 0;
    for (int row = 0; row < rowCount; ++row) {
        // A closed skin needs the first column once more at the end, since addSkin joins only
        // neighbours.
        for (int column = 0; column < columns + (closed ? 1 : 0); ++column) {
            const Vec3 at = point(row, column);
            skin[row].push_back({at, slant(row, column), {at.x + at.z, at.y}});
            outwardness += dot(skin[row].back().normal, at - inside);
        }
    }
    for (std::vector<Corner>& row : skin) {
        for (Corner& corner : row) corner.normal *= outwardness < 0 ? -1.0f : 1.0f;
    }
    addSkin(skin);
    return *this;
}

}  // namespace vant
