/*
 * Turns named joints and their solids into one mesh, a colour palette and a list of bones.
 * FigureBuilder collects the parts, and finish() writes them in the order they were added, so a
 * part's index is also its bone index and the joint number in its vertices. addTo() creates the
 * scene objects in that same order, which keeps vertices and joints matched. Faces find their
 * colour by palette index in a one-row texture, so skin() can recolour a figure without touching
 * its mesh.
 */
#include "platform/figure/figure_model.h"

#include "platform/renderer/mesh_renderer.h"

namespace vant {
namespace {

constexpr int kPaletteSize = 128;

uint32_t hexOf(Color color) {
    const auto byte = [](float channel) { return uint32_t(std::lround(clamp01(channel) * 255)); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

/// Undersides are darker, which keeps a figure's form readable where the light is flat.
Color shadeOf(Vec3 normal) {
    // Gives 1.0 facing up, 0.86 sideways and 0.86 - 0.14 - 0.16 = 0.56 straight down.
    const float shade = 0.86f + 0.14f * normal.y - 0.16f * std::max(0.0f, -normal.y);
    return {shade, shade, shade};
}

/// Gathers the faces of all joints into one mesh, and their colours into a palette.
struct MeshWriter {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> palette;

    Vec2 uvOf(Color color) {
        const size_t index = std::ranges::find(palette, hexOf(color)) - palette.begin();
        if (index == palette.size()) palette.push_back(hexOf(color));
        if (palette.size() > kPaletteSize) throw std::length_error("a figure has more colours than its palette holds");
        // Aims at the middle of the texel: index 0 gives 0.5 / 128, clear of the border with its
        // neighbour.
        return {(float(index) + 0.5f) / kPaletteSize, 0.5f};
    }

    void add(const Shapes& shapes, uint16_t joint) {
        // Corners merge only when position, normal and palette coordinate all agree, so hard edges
        // and colour borders keep separate vertices. The map starts afresh for each call, so
        // corners of different joints never merge.
        std::map<std::array<float, 7>, uint32_t> known;
        for (const Shapes::Face& face : shapes.faces()) {
            const Vec2 uv = uvOf(face.color);
            const bool glows = face.glows;
            std::array<uint32_t, 4> corners;
            for (size_t i = 0; i < corners.size(); ++i) {
                const Vec3 at = face.corners[i].position;
                const Vec3 normal = face.corners[i].normal;
                const auto [entry, isNew] = known.try_emplace({at.x, at.y, at.z, normal.x, normal.y, normal.z, uv.x},
                                                              uint32_t(vertices.size()));
                if (isNew)
                    vertices.push_back({at, normal, uv, {}, glows ? colors::white : shadeOf(normal), joint, glows});
                corners[i] = entry->second;
            }
            indices.insert(indices.end(), {corners[0], corners[1], corners[2]});
            if (!face.isTriangle()) indices.insert(indices.end(), {corners[0], corners[2], corners[3]});
        }
    }
};

}  // namespace

JointedRenderer& FigureModel::addTo(Object& root) const {
    Refs<Object> joints;
    for (const Bone& bone : bones_) {
        // One pass is enough, because a parent has a lower index than its child and so is already
        // in `joints`.
        Object& joint = (bone.parent < 0 ? root : *joints[bone.parent]).addChild(bone.name, bone.position);
        joint.setLocalScale(bone.scale);
        joints.emplace_back(joint);
    }
    auto& renderer = root.add<JointedRenderer>(mesh_, skin());
    renderer.setJoints(std::move(joints));
    return renderer;
}

MaterialPtr FigureModel::skin(const Recolouring& changes) const {
    const TexturePtr texture = changes ? paletteTexture(changes) : ownColors_;
    const MaterialPtr material = makeMaterial(colors::white, texture);
    material->setTexture(kEmissionMap, texture);
    return material;
}

TexturePtr FigureModel::paletteTexture(const Recolouring& changes) const {
    Image image(kPaletteSize, 1, colors::black);
    for (size_t i = 0; i < palette_.size(); ++i) {
        // Recolouring keeps each entry's index, so the mesh's coordinates still fit. Texels past
        // the palette stay black.
        image.setPixel(int(i), 0, Color::hex(changes ? changes(palette_[i]) : palette_[i]));
    }
    // Smoothing or mip maps would blend neighbouring palette entries.
    return makeTexture(std::move(image), {.repeats = false, .mipMaps = false, .smooth = false});
}

Shapes& FigureBuilder::joint(std::string name, std::string_view parent, Vec3 position) {
    const int parentIndex = parent.empty() ? -1 : indexOf(parent);
    // A deque keeps the Shapes references returned earlier valid while further joints are added.
    parts_.push_back({{std::move(name), parentIndex, position}});
    return parts_.back().solid;
}

void FigureBuilder::jointPair(const std::string& name, const std::string& parent, Vec3 rightPosition) {
    // With "ArmR" and "ArmL" present, "Hand" on "Arm" gives "HandR" on "ArmR" and "HandL" on
    // "ArmL". On an unpaired "Body" both would hang from "Body".
    const bool parentIsPair = has(parent + "R");
    joint(name + "R", parentIsPair ? parent + "R" : parent, rightPosition);
    joint(name + "L", parentIsPair ? parent + "L" : parent, rightPosition * Vec3(-1, 1, 1));
}

void FigureBuilder::onBoth(const std::string& name, const Sculpt& sculpt) {
    Shapes right;
    sculpt(right);
    on(name + "R").add(right);
    on(name + "L").add(right, {Vec3(0), Vec3(0), Vec3(-1, 1, 1)});
}

void FigureBuilder::share(std::string_view from, std::string_view to, std::function<bool(Vec3)> chosen) {
    parts_[indexOf(from)].shares.push_back({indexOf(to), std::move(chosen)});
}

// Leads from a joint's space to that of the figure's object by walking up the parents; -1 ends the
// walk. There is no rotation in it, because joints start unturned.
Mat4 FigureBuilder::restMatrix(int joint) const {
    if (joint < 0) return Mat4(1);
    const FigureModel::Bone& bone = parts_[joint].bone;
    return restMatrix(bone.parent) * composeMatrix(bone.position, {}, bone.scale);
}

bool FigureBuilder::has(std::string_view name) const {
    return std::ranges::any_of(parts_, [&](const Part& part) { return part.bone.name == name; });
}

int FigureBuilder::indexOf(std::string_view name) const {
    const auto found = std::ranges::find_if(parts_, [&](const Part& part) { return part.bone.name == name; });
    if (found == parts_.end()) throw std::out_of_range(fmt::format("the figure has no joint '{}'", name));
    return int(found - parts_.begin());
}

FigureModel FigureBuilder::finish() const {
    FigureModel model;
    MeshWriter writer;
    for (const Part& part : parts_) {
        const auto joint = uint16_t(model.bones_.size());
        model.bones_.push_back(part.bone);
        const size_t first = writer.vertices.size();
        writer.add(part.solid, joint);
        for (const Share& share : part.shares) {
            // Goes up from this joint to the figure, then down into the claiming joint. If this
            // one sits unscaled at (0, -0.1, 0) below the other, its origin becomes (0, -0.1, 0)
            // there.
            const Mat4 across = inverse(restMatrix(share.joint)) * restMatrix(joint);
            for (Vertex& vertex : std::span(writer.vertices).subspan(first)) {
                // A corner that an earlier share took has another joint number and a position in
                // that joint's space, so it must not be tested or moved again.
                if (vertex.joint != joint || !share.chosen(vertex.position)) continue;
                vertex.joint = uint16_t(share.joint);
                vertex.position = Vec3(across * Vec4(vertex.position, 1));
            }
        }
    }
    model.palette_ = std::move(writer.palette);
    model.mesh_ = makeMesh(std::move(writer.vertices), std::move(writer.indices));
    // Reads `palette_`, so it has to come after the palette has been moved into the model.
    model.ownColors_ = model.paletteTexture({});
    return model;
}

}  // namespace vant
