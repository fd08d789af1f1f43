/*
 * Wraps an Embree scene that is built once and then only queried. The constructor copies the
 * corners into Embree's own buffers and commits them, so the caller's vector may go afterwards.
 * Both queries keep their context and ray on the stack and share nothing but the finished scene.
 */
#include "levels/tracer.h"

#include <stdexcept>

namespace vant::levels {
namespace {

// The fields follow the order of RTCRay: origin, near limit, direction, time, far limit, mask, id
// and flags. Distances count in lengths of the direction.
RTCRay toRay(const Ray& ray, float distance) {
    const auto& [from, towards] = ray;
    return {from.x, from.y, from.z, 0, towards.x, towards.y, towards.z, 0, distance, ~0u, 0, 0};
}

}  // namespace

Tracer::Tracer(const std::vector<Vec3>& corners) : device_(rtcNewDevice("threads=1")) {
    if (!device_) throw std::runtime_error("the ray tracer does not run on this processor");
    scene_ = rtcNewScene(device_);
    // Otherwise rays slip through where two faces meet, and light leaks.
    rtcSetSceneFlags(scene_, RTC_SCENE_FLAG_ROBUST);
    const RTCGeometry geometry = rtcNewGeometry(device_, RTC_GEOMETRY_TYPE_TRIANGLE);
    auto* points = static_cast<Vec3*>(
        rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), corners.size()));
    auto* indices = static_cast<uint32_t*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                                   3 * sizeof(uint32_t), corners.size() / 3));
    // Corners are not shared between triangles, so Embree's primitive number n stands for corners
    // 3n to 3n + 2.
    for (uint32_t i = 0; i < corners.size(); ++i) points[i] = corners[i], indices[i] = i;
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene_, geometry);
    // The scene holds its own reference from here on.
    rtcReleaseGeometry(geometry);
    rtcCommitScene(scene_);
}

Tracer::~Tracer() {
    rtcReleaseScene(scene_);
    rtcReleaseDevice(device_);
}

std::optional<Tracer::Hit> Tracer::cast(const Ray& ray) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{.ray = toRay(ray, kInfinity), .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(scene_, &context, &query);
    const RTCHit& hit = query.hit;
    // Embree leaves the id untouched when nothing is hit.
    if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return {};
    return Hit{hit.primID, {hit.u, hit.v}, query.ray.tfar, dot(Vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z), ray.direction) > 0};
}

bool Tracer::isBlocked(const Ray& ray, float distance) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay query = toRay(ray, distance);
    rtcOccluded1(scene_, &context, &query);
    // Embree reports a blocked ray by setting its far limit to minus infinity.
    return query.tfar < 0;
}

}  // namespace vant::levels
