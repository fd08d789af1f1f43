/*
 * Paints a square picture by applying a recipe's strokes in order, each over what the earlier ones
 * left. `apply` finds the stroke's method by its word, moves the seed on and runs it. Apart from
 * `fill` and `text`, the strokes visit each pixel with its place in 0..1, then blend a colour over
 * it or scale its brightness. Shapes are measured as a depth inside their edge, in shares of the
 * side, which `inside` turns into a cover with an edge one pixel soft. Randomness comes from
 * hashing cells with the seed, so a recipe gives the same picture each time.
 */
#include "platform/materials/painter.h"

#include <map>

#include "platform/materials/lettering.h"

namespace vant {
namespace {

/// Within 0..1, and always the same for one cell.
float scatter(int x, int y, int seed) {
    // Unsigned products wrap, which is well defined. The 24 bits kept at the end fit a float
    // exactly, so the result stays below 1.
    uint32_t bits = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(seed) * 0xcb1ab31fu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return float((bits ^ bits >> 15) >> 8) / float(1 << 24);
}

/// Within about -1..1, repeating after `cells`.
float smoothNoise(Vec2 at, glm::ivec2 cells, int octaves, int seed) {
    float sum = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight *= 0.55f) {
        const float x = at.x * float(cells.x), y = at.y * float(cells.y);
        const int left = int(x), low = int(y);
        const auto ease = [](float t) { return t * t * (3 - 2 * t); };
        const auto row = [&](int index) {
            // The remainders turn the cell past the far edge into the first one, which hides the
            // seam: with 4 cells, x = 0.95 lies between cells 3 and 0.
            return lerpUnclamped(scatter(left % cells.x, index % cells.y, seed + octave),
                                 scatter((left + 1) % cells.x, index % cells.y, seed + octave), ease(x - float(left)));
        };
        sum += (lerpUnclamped(row(low), row(low + 1), ease(y - float(low))) * 2 - 1) * weight;
    }
    return sum;
}

// Rounding down wraps negative values too: -0.25 gives 0.75. The spiral needs this, since its
// angle may be negative.
float fraction(float value) { return value - std::floor(value); }

class Painter {
public:
    explicit Painter(int side) : painting{side, std::vector<Color>(side * side)} {}

    Painting painting;

    void apply(const Statement& stroke) {
        static const std::map<std::string_view, void (Painter::*)(const Statement&)> kStrokes{
            {"fill", &Painter::fill},   {"fade", &Painter::fade},        {"noise", &Painter::noise},
            {"stain", &Painter::stain}, {"tiles", &Painter::tiles},      {"stripes", &Painter::stripes},
            {"cells", &Painter::cells}, {"spiral", &Painter::spiral},    {"rect", &Painter::rect},
            {"oval", &Painter::oval},   {"line", &Painter::line},        {"scribble", &Painter::scribble},
            {"text", &Painter::text},   {"vignette", &Painter::vignette}};
        const auto found = kStrokes.find(stroke.word);
        if (found == kStrokes.end()) stroke.fail("there is no stroke \"" + stroke.word + "\"");
        // Two equal strokes thus get different patterns. Adding or removing a stroke changes the
        // seeds of those after it.
        seed_ += 17;
        (this->*found->second)(stroke);
        stroke.expectAllRead();
    }

private:
    template <class Visit>
    void eachPixel(Visit visit) {
        const int side = painting.side;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                visit(painting.pixels[y * side + x],
                      Vec2((float(x) + 0.5f) / float(side), (float(y) + 0.5f) / float(side)));
            }
        }
    }
    static void blend(Color& pixel, Color color, float cover) {
        // Cover may come in unclamped: zero or less leaves the pixel alone, and more than 1 counts
        // as 1. Blending pulls the pixel's alpha towards 1, in step with the colour's own alpha.
        if (cover > 0) pixel = lerp(pixel, color.withAlpha(1), color.a * std::min(cover, 1.0f));
    }
    static void shade(Color& pixel, float factor) { pixel = (pixel * factor).withAlpha(pixel.a); }
    /// How much of a pixel is covered that lies this far inside an edge.
    float inside(float depth) const { return clamp01(depth * float(painting.side) + 0.5f); }
    // At least one each way, because the patterns take remainders by these counts.
    static glm::ivec2 counts(const Statement::Value& value) { return glm::max(glm::ivec2(value.vec2()), 1); }

    // Replaces instead of blending, so it is the one stroke that can lower a pixel's alpha.
    void fill(const Statement& stroke) { std::ranges::fill(painting.pixels, stroke[0].color()); }

    void fade(const Statement& stroke) {
        const Color bottom = stroke[0].color(), top = stroke[1].color();
        eachPixel([&](Color& pixel, Vec2 at) { blend(pixel, lerp(bottom, top, at.y), 1); });
    }

    void noise(const Statement& stroke) {
        const glm::ivec2 cells = counts(stroke[0]);
        const float amount = stroke[1].number();
        const int octaves = stroke.option("octaves", "1").count(6);
        eachPixel([&](Color& pixel, Vec2 at) { shade(pixel, 1 + amount * smoothNoise(at, cells, octaves, seed_)); });
    }

    void stain(const Statement& stroke) {
        const glm::ivec2 cells = counts(stroke[0]);
        const Color color = stroke[1].color();
        const float above = stroke.option("above", "0.3").number(), soft = stroke.option("soft", "0.6").positive();
        const int octaves = stroke.option("octaves", "4").count(6);
        eachPixel([&](Color& pixel, Vec2 at) {
            // With the defaults, noise of 0.3 leaves the pixel bare, 0.6 gives (0.6 - 0.3) / 0.6 =
            // half cover, and 0.9 covers it fully.
            blend(pixel, color, (smoothNoise(at, cells, octaves, seed_) - above) / soft);
        });
    }

    void tiles(const Statement& stroke) {
        const glm::ivec2 count = counts(stroke[0]);
        const Color joint = stroke[1].color();
        const Vec2 gap = stroke.option("gap", "0.008").vec2();
        const float vary = stroke.option("vary", "0").number(), shift = stroke.option("shift", "0").number();
        const std::optional<Statement::Value> some = stroke.option("some");
        const Color odd = some ? some->color() : colors::clear;
        const float share = stroke.option("share", "0.2").number();
        const bool alternate = stroke.flag("alternate");
        eachPixel([&](Color& pixel, Vec2 at) {
            const int row = int(at.y * float(count.y));
            // With a `shift` of 0.5 each row lies half a tile further along. Four such rows add up
            // to two whole tiles, so the joints meet again at the top edge.
            const Vec2 cell{at.x * float(count.x) + shift * float(row), at.y * float(count.y)};
            const int column = int(cell.x) % count.x;
            // Without `some` the odd colour is clear, and blending it changes nothing. It goes on
            // before the shading so that odd tiles vary too, and the joints come last to keep
            // their own colour.
            if (alternate ? (row + column) % 2 == 0 : scatter(column, row, seed_ + 1) < share) blend(pixel, odd, 1);
            shade(pixel, 1 + vary * (scatter(column, row, seed_) * 2 - 1));
            for (int axis = 0; axis < 2; ++axis) {
                const float toJoint = (0.5f - std::abs(fraction(cell[axis]) - 0.5f)) / float(count[axis]);
                // Half the gap lies on each side of a tile's edge. A gap of 0 is skipped, since
                // `inside` would still leave a faint line there.
                if (gap[axis] > 0) blend(pixel, joint, inside(gap[axis] / 2 - toJoint));
            }
        });
    }

    void stripes(const Statement& stroke) {
        const Vec2 across = stroke[0].vec2();
        const Color color = stroke[1].color();
        const float width = stroke.option("width", "0.5").number(), wobble = stroke.option("wobble", "0").number();
        // Dividing by this turns stripe phase into shares of the side: at 8 stripes, a phase of
        // 0.25 is 0.25 / 8 = 0.031. The floor of 1 avoids dividing by zero.
        const float density = std::max(length(across), 1.0f);
        eachPixel([&](Color& pixel, Vec2 at) {
            const float bend = wobble == 0 ? 0 : wobble * smoothNoise(at, {3, 3}, 2, seed_);
            blend(pixel, color, inside((width / 2 - std::abs(fraction(dot(at, across) + bend) - 0.5f)) / density));
        });
    }

    /// A honeycomb, which `jitter` turns into cracks or living cells.
    void cells(const Statement& stroke) {
        // Makes the count even, so 5 gives 6 and 6 gives 8. Odd rows sit half a cell over, so only
        // an even number of rows joins up at the top.
        const int count = stroke[0].count(64) / 2 * 2 + 2;
        const Color wall = stroke[1].color();
        const float width = stroke.option("width", "0.1").positive(), jitter = stroke.option("jitter", "0").number();
        const float vary = stroke.option("vary", "0").number();
        eachPixel([&](Color& pixel, Vec2 at) {
            // The added `count` keeps neighbouring indices from going negative, and being even it
            // leaves the rows' offsets as they were.
            const Vec2 point = at * float(count) + float(count);
            float nearest = 9, second = 9, tone = 0;
            for (int y = int(point.y) - 1; y <= int(point.y) + 1; ++y) {
                for (int x = int(point.x) - 1; x <= int(point.x) + 1; ++x) {
                    const auto draw = [&](int salt) { return scatter(x % count, y % count, seed_ + salt) - 0.5f; };
                    const float away = std::hypot(float(x) + (y % 2 ? 0.75f : 0.25f) + jitter * draw(0) - point.x,
                                                  float(y) + 0.5f + jitter * draw(1) - point.y);
                    // This must come before `nearest` changes. With 0.4 and 0.9 so far, a distance
                    // of 0.3 moves the old 0.4 into `second` and then becomes `nearest`.
                    second = std::min(second, std::max(away, nearest));
                    if (away < nearest) nearest = away, tone = draw(2) * 2;
                }
            }
            shade(pixel, 1 + vary * tone);
            // On the border between two cells both distances are equal, so the wall is full at a
            // difference of 0 and fades out at `width`.
            blend(pixel, wall, smoothStep(1, 0, (second - nearest) / width));
        });
    }

    void spiral(const Statement& stroke) {
        const float turns = stroke[0].positive();
        const Color color = stroke[1].color();
        const int arms = stroke.option("arms", "1").count();
        eachPixel([&](Color& pixel, Vec2 at) {
            const Vec2 out = at - 0.5f;
            // Half a side out from the centre, the phase has grown by `turns`. The angle adds
            // `arms` per full circle; as that is a whole number, the jump in atan2 disappears in
            // `fraction`.
            const float phase = length(out) * 2 * turns + float(arms) * std::atan2(out.y, out.x) / (2 * kPi);
            blend(pixel, color, inside((0.25f - std::abs(fraction(phase) - 0.5f)) / (2 * turns)));
        });
    }

    void fillRect(Vec2 center, Vec2 size, Color color, float outline = 0) {
        eachPixel([&](Color& pixel, Vec2 at) {
            const float depth =
                std::min(size.x / 2 - std::abs(at.x - center.x), size.y / 2 - std::abs(at.y - center.y));
            // An outline keeps only a band inside the edge: at 0.02, a depth of 0.01 stays 0.01,
            // while 0.05 becomes -0.03 and is left bare.
            blend(pixel, color, inside(outline > 0 ? std::min(depth, outline - depth) : depth));
        });
    }

    void rect(const Statement& stroke) {
        fillRect(stroke[0].vec2(), stroke[1].vec2(), stroke[2].color(), stroke.option("outline", "0").number());
    }

    void oval(const Statement& stroke) {
        const Vec2 center = stroke[0].vec2(), radii = glm::max(stroke[1].vec2() / 2.0f, 1e-4f);
        const Color color = stroke[2].color();
        const float outline = stroke.option("outline", "0").number();
        eachPixel([&](Color& pixel, Vec2 at) {
            // Exact for circles only. With radii 0.4 and 0.2, a point 0.1 inside the long end
            // measures 0.05, so outlines are thicker there.
            const float depth = (1 - length((at - center) / radii)) * std::min(radii.x, radii.y);
            blend(pixel, color, inside(outline > 0 ? std::min(depth, outline - depth) : depth));
        });
    }

    void line(const Statement& stroke) {
        const Color color = stroke[0].color();
        const float width = stroke.option("width", "0.015").number();
        // The first argument is the colour and the rest are points, at least two.
        std::vector<Vec2> points{stroke[1].vec2(), stroke[2].vec2()};
        while (points.size() + 1 < stroke.size()) points.push_back(stroke[points.size() + 1].vec2());
        eachPixel([&](Color& pixel, Vec2 at) {
            float away = 9;
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                const Vec2 along = points[i + 1] - points[i], out = at - points[i];
                // Clamping to the segment's ends gives round caps, and the tiny term keeps two
                // equal points from dividing by zero.
                away = std::min(away, length(out - along * clamp01(dot(out, along) / (dot(along, along) + 1e-9f))));
            }
            // One blend for the whole line, so a half-clear colour does not double up at the
            // corners.
            blend(pixel, color, inside(width / 2 - away));
        });
    }

    /// Rows of dashes that read as writing from a step away.
    void scribble(const Statement& stroke) {
        const Vec2 size = glm::max(stroke[1].vec2(), 1e-4f), origin = stroke[0].vec2() - size / 2.0f;
        const Color color = stroke[2].color();
        const int rows = stroke.option("rows", "8").count();
        eachPixel([&](Color& pixel, Vec2 at) {
            const Vec2 local = (at - origin) / size;
            if (std::min(local.x, local.y) < 0 || std::max(local.x, local.y) > 1) return;
            // A letter is half as wide as its row is high: a box of 0.4 by 0.2 with 8 rows has 0.4
            // / 0.2 * 8 * 2 = 32 across.
            const int row = int(local.y * float(rows)), letter = int(local.x * size.x / size.y * float(rows) * 2);
            // Rows end somewhere from 0.55 of the width to its full length, and about a fifth of
            // the letters are left out as spaces.
            if (local.x > 0.55f + 0.5f * scatter(row, 0, seed_) || scatter(row, letter, seed_ + 1) < 0.2f) return;
            blend(pixel, color,
                  inside((0.2f - std::abs(fraction(local.y * float(rows)) - 0.5f)) * size.y / float(rows)));
        });
    }

    void text(const Statement& stroke) {
        const Color color = stroke[2].color();
        const Vec2 center = stroke[0].vec2() * float(painting.side), size = stroke[1].vec2() * float(painting.side);
        letter(stroke[3].text(), {center - size / 2.0f, size}, [&](int x, int y, float cover) {
            // `letter` also reports pixels outside the picture, which would index past the buffer.
            if (std::min(x, y) < 0 || std::max(x, y) >= painting.side) return;
            blend(painting.pixels[y * painting.side + x], color, cover);
        });
    }

    void vignette(const Statement& stroke) {
        const float amount = stroke[0].number();
        // The squared distance is 0.5 in a corner and 0.25 at the middle of an edge, so an amount
        // of 0.3 leaves 0.7 and 0.85 of the brightness.
        eachPixel([&](Color& pixel, Vec2 at) { shade(pixel, 1 - amount * 2 * dot(at - 0.5f, at - 0.5f)); });
    }

    int seed_ = 0;
};

}  // namespace

Painting paint(const std::vector<Statement>& strokes, int side) {
    Painter painter(side);
    for (const Statement& stroke : strokes) painter.apply(stroke);
    // A member is not moved out on return by itself, and without this the pixels would be copied.
    return std::move(painter.painting);
}

}  // namespace vant
