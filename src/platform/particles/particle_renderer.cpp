#include "platform/particles/particle_renderer.h"

#include "platform/renderer/texture.h"

namespace vant {
namespace {

constexpr int kShapeCount = int(ParticleShape::Ring) + 1;
/// Texels across a shape. Each lies in the middle of a clear block twice as large, which is as far as the triangle
/// that shows it reaches.
constexpr int kShapeSize = 64;
constexpr int kBlockSize = 2 * kShapeSize;
static_assert(kRoundPictureReach.x <= 0.5f && kRoundPictureReach.y <= 0.5f);

float falloff(float radius, float edge) { return 1 - smoothStep(0, 1, radius / edge); }

/// `point` runs from -1 to 1 across the picture.
float opacityOf(ParticleShape shape, Vec2 point) {
    const float radius = length(point);
    const float glow = falloff(radius, 0.95f);
    switch (shape) {
        case ParticleShape::Glow: return glow * glow;
        case ParticleShape::Puff: {
            const float lumps = 0.65f * smoothNoise(2.2f * point.x + 9, 2.2f * point.y + 4) +
                                0.35f * smoothNoise(5 * point.x + 20, 5 * point.y + 31);
            return clamp01(glow * (0.1f + 1.7f * lumps) - 0.06f);
        }
        case ParticleShape::Flake: return 1 - smoothStep(0, 1, (radius - 0.45f) / 0.4f);
        case ParticleShape::Star: {
            const float ray = falloff(std::min(std::abs(point.x), std::abs(point.y)), 0.16f);
            return clamp01(glow * ray + falloff(radius, 0.45f));
        }
        case ParticleShape::Ring: break;
    }
    return falloff(std::abs(radius - 0.75f), 0.18f);
}

/// The shapes side by side, each of them round.
TexturePtr shapeStrip() {
    static const TexturePtr strip = [] {
        Image image(kShapeCount * kBlockSize, kBlockSize);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Vec2 point = (Vec2(x % kBlockSize, y) + 0.5f - kBlockSize / 2.0f) * (2.0f / kShapeSize);
                const float opacity = length(point) < 1 ? opacityOf(ParticleShape(x / kBlockSize), point) : 0;
                image.setPixel(x, y, colors::white.withAlpha(opacity));
            }
        }
        return makeTexture(std::move(image), kPlainPicture);
    }();
    return strip;
}

}  // namespace

ParticleRenderer::ParticleRenderer(ParticleEmitter& emitter)
    : emitter_(emitter),
      covering_(makeUnlitMaterial(colors::white, shapeStrip(), Material::Blend::Transparent)),
      glowing_(makeUnlitMaterial(colors::white, shapeStrip(), Material::Blend::Additive)) {
    setMaterial(emitter.style.glows ? glowing_ : covering_);
    showsRoundPictures = true;
    // Fire shines through its own smoke.
    sortingOrder = emitter.style.glows ? 1 : 0;
}

Bounds ParticleRenderer::bounds() const { return emitter_ ? emitter_->bounds() : Bounds(); }

void ParticleRenderer::submit(rendering::DrawList& list) {
    if (!emitter_ || !emitter_->visible || emitter_->particleCount() == 0) return;
    const ParticleStyle& style = emitter_->style;
    setMaterial(style.glows ? glowing_ : covering_);
    const Rect cell{{(float(style.shape) + 0.25f) / kShapeCount, 0.25f}, {0.5f / kShapeCount, 0.5f}};
    // Smoke and snow take the light of their place, but never so little that they vanish.
    constexpr float kLeastLight = 0.35f;
    const Vec3 light = style.glows ? Vec3(1) : glm::clamp(bakedLight().average(), kLeastLight, 1.0f);

    billboards.clear();
    for (const ParticleEmitter::Sprite& sprite : emitter_->sprites()) {
        const Color color = sprite.color * Color{light.r, light.g, light.b};
        billboards.push_back({sprite.position, Vec2(sprite.size), sprite.angle, color, cell, sprite.streak});
    }
    BillboardRenderer::submit(list);
}

}  // namespace vant
