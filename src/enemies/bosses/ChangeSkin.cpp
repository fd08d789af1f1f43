/*
 * Counts hits and at the third spawns the effect, resets the count and puts on the avatar material
 * after a delay, whereas UseJoker() puts on jokerDef at once.
 */
#include "enemies/bosses/ChangeSkin.h"

#include "platform/renderer/mesh_renderer.h"

namespace vant {

namespace {

constexpr int kHitsPerChange = 3;

}  // namespace

void ChangeSkin::Tocado() {
    if (++toques >= kHitsPerChange) UseAvatar();
}

void ChangeSkin::UseAvatar() {
    instantiate(eVFXs, posavatar->position(), posavatar->rotation(), posavatar);
    callLater("UsingAvatar", 1, &ChangeSkin::UsingAvatar);
    toques = 0;
}

void ChangeSkin::UsingAvatar() { miMaterial->setMaterial(avatar); }

void ChangeSkin::UseJoker() { miMaterial->setMaterial(jokerDef); }

}  // namespace vant
