/*
 * Knocks an object away, replaces it with its remains for a while and then brings it back where it
 * stood at wake. Reactivo runs the whole cycle, about 25 seconds, and changes tag and layer so
 * that the object is marked differently while it is away.
 */
#include "puzzles/props/Reactiva.h"

#include "common/layers.h"
#include "common/tags.h"
#include "platform/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {
namespace {

constexpr Vec3 kKnock{10, 0, 5};
constexpr Vec3 kRestingAngles{0, 270, 0};
constexpr float kRemainsSeconds = 8;
constexpr float kGoneSeconds = 15;

}  // namespace

void Reactiva::onWake() {
    miMesh = object().getInChildren<MeshRenderer>();
    miRigi = object().get<Body>();
    posInicio = object().position();
}

void Reactiva::QuitoLadrillo() {
    miRigi->addImpulse(kKnock);
    start(Reactivo());
}

Routine Reactiva::Reactivo() {
    CojoTag();
    moveToLayer(layers::VisionBlocker);
    // Gives the impulse a second to carry the object before it vanishes.
    co_await seconds(1);

    setPresent(false);
    co_await seconds(0.1f);
    // The remains take the spot where the object ended up, so this must come before it is moved
    // back to posInicio.
    cascarasRotas->setPosition(object().position());
    cascarasRotas->setActive(true);
    co_await seconds(0.1f);
    co_await seconds(kRemainsSeconds);

    cascarasRotas->setActive(false);
    if (misPartis) misPartis->stop();
    object().setPosition(posInicio);
    co_await seconds(kGoneSeconds);

    michildren->setActive(true);
    object().setPose({posInicio, euler(kRestingAngles)});
    moveToLayer(layers::PickupObject);
    setPresent(true);
    co_await seconds(0.5f);

    miRigi->setKinematic(false);
    if (misPartis) misPartis->play();
    // The PielPlatano tag returns last, half a second after the object reappears.
    CambiaTag();
}

void Reactiva::setPresent(bool present) {
    // While hidden the body is kinematic and without gravity, so it doesn't fall with its
    // colliders off.
    miRigi->setKinematic(!present);
    miRigi->useGravity = present;
    miBox->enabled = present;
    miBox2->enabled = present;
    miMesh->enabled = present;
}

void Reactiva::moveToLayer(int layer) {
    object().setLayer(layer);
    michildren->setLayer(layer);
}

void Reactiva::CambiaTag() { object().tag = tags::PielPlatano; }

void Reactiva::CojoTag() { object().tag = tags::DollPlatano; }

}  // namespace vant
