#pragma once

#include <functional>

#include "platform/figure.h"
#include "scenes/kit/figures/modelling/form.h"

namespace vant {

/// A body's proportions, as factors of those of an average man of 1.8 m.
struct Physique {
    float legs = 1;
    float torso = 1;
    float arms = 1;
    float shoulders = 1;
    float waist = 1;
    float hips = 1;
    float limbs = 1;  ///< Their thickness.
    float head = 1.12f;
    float hands = 1.1f;
    float belly = 0;  ///< Metres that it stands out.
    float bust = 0;   ///< Likewise.

    // The skeleton, in metres.
    static constexpr float kAnkleHeight = 0.08f;
    float thigh() const { return 0.43f * legs; }
    float shin() const { return 0.42f * legs; }
    float upperArm() const { return 0.29f * arms; }
    float forearm() const { return 0.26f * arms; }
    Vec3 legRoot() const { return {0.088f * hips, -0.03f, 0}; }
    float hipHeight() const { return kAnkleHeight + shin() + thigh() - legRoot().y; }
    float chestAboveHips() const { return 0.16f * torso; }
    Vec3 shoulderOnChest() const {
        return {0.176f * shoulders + 0.008f * limbs, 0.33f * torso - 0.046f * limbs, -0.005f};
    }
    Vec3 headOnChest() const { return {0, 0.405f * torso + 0.04f * head, 0.005f}; }
    float height() const { return hipHeight() + chestAboveHips() + headOnChest().y + 0.215f * head; }
};

enum class Hair { None, Fringe, Short, Swept, Curly, Bob, Long, Bun, Ponytail };
enum class Teeth { Hidden, Grin, Fangs };
enum class Top { Plain, Shirt, Jacket, Waistcoat };

// Colours are 0xRRGGBB, and 0 leaves a thing out.

struct Face {
    uint32_t skin = 0xe0ac8a;
    uint32_t iris = 0x4a3524;
    bool eyesGlow = false;
    float eyeSize = 1;
    float scowl = 0;   ///< Degrees that brows and lids slope down to the nose; negative looks worried.
    float sunken = 0;  ///< How dark the rings round the eyes are, up to 1.
    float brows = 1;   ///< Their thickness.
    float nose = 1;    ///< Its size.
    float jaw = 1;     ///< Its width.
    float mouth = 1;   ///< Its width.
    float smile = 0;   ///< Millimetres that the corners of the mouth rise.
    Teeth teeth = Teeth::Hidden;
    uint32_t lipstick = 0;
    Hair hair = Hair::Short;
    uint32_t hairColor = 0x3a2a1e;
    bool moustache = false;
    float beard = 0;  ///< Metres below the chin.
    uint32_t glasses = 0;
};

/// From this many metres on, a coat or skirt covers the thighs.
constexpr float kLongHem = 0.3f;

struct Clothes {
    Top top = Top::Shirt;
    uint32_t color = 0xd8dce0;
    uint32_t shirt = 0xe8e6df;  ///< Under a jacket or waistcoat.
    uint32_t tie = 0;
    uint32_t trousers = 0x33373f;
    uint32_t belt = 0;
    uint32_t shoes = 0x1c1714;
    uint32_t gloves = 0;
    bool shortSleeves = false;
    bool boots = false;
    float skirt = 0;  ///< Metres below the hips, in the colour of the trousers, over bare legs.
    float coat = 0;   ///< Metres that the top hangs below the hips.
    bool claws = false;
};

/// A figure in the making, with the surfaces that further details are laid on.
struct Mannequin {
    FigureBuilder figure;
    Form torso;  ///< In the space of "Hips".
    Form skull;  ///< In the space of "Head" and "Face". What is on the face stays when the jaw drops.
};

struct Look {
    Physique physique;
    Face face;
    Clothes clothes;
    std::function<void(Mannequin&)> details;
};

// Places on the skull.
constexpr Vec2 kRightEye{0.034f, 0.088f};
constexpr float kMouthHeight = 0.016f;
constexpr float kNeckRadius = 0.044f;

FigureModel modelPerson(const Look& look);

// Its steps.
void modelBody(Mannequin& mannequin, const Look& look);
void modelClothes(Mannequin& mannequin, const Look& look);
void modelHead(Mannequin& mannequin, const Face& face);
void modelHair(Mannequin& mannequin, const Face& face);

/// Covers the skull above a line with those heights at the brow, the ear and the nape: hair, a cap or a helmet.
void coverSkull(Shapes& shapes, const Form& skull, Vec3 edge, float thickness, float top = 0.215f);

}  // namespace vant
