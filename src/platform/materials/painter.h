#pragma once

#include "platform/statements.h"

namespace vant {

/// A square picture, with its bottom row first.
struct Painting {
    int side = 1;
    std::vector<Color> pixels{colors::white};
};

/// Carries out the strokes of a material's recipe, in order, on a white square. Patterns repeat without a seam.
Painting paint(const std::vector<Statement>& strokes, int side);

}  // namespace vant
