#pragma once

// Declarations for headers that only hold on to things that are drawn.

#include <memory>

namespace vant {

class Camera;
class JointedRenderer;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class Outline;
class PictureRenderer;
class Renderer;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vant
