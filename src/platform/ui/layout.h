#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace vant {

/// Lines up its object's active children. Each keeps its own size; a size of zero stretches, sharing what room is left
/// along the line or taking the whole breadth across it. In a column, a Label or Layout of zero height is as high as it
/// needs to be.
class Layout : public PlatformComponent, public Arranger {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    float spacing = 0;
    Margins padding;
    /// Where the children gather when there is room to spare; one of `anchor`.
    Vec2 alignment = anchor::center;
    /// For a grid, whose cells are as large as its first child.
    int columns = 1;

    /// The room that the children need when the whole may be that wide.
    Vec2 measure(float width) const;

private:
    void arrange(Vec2 size) override;
};

/// What the object's Layout or Label needs at that width; zero when it has neither.
Vec2 neededSize(const Object& object, float width);

}  // namespace vant
