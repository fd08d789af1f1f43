#pragma once

#include <map>
#include <string>

#include "platform/renderer/gl/device.h"

namespace vant::rendering {

/// The texture unit that the caller fills, with the light map or an effect's source. Materials take the later ones.
constexpr int kCallersUnit = 0;

/// A linked pair of shaders.
class Program {
public:
    /// Throws with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    /// Sets every uniform that is named like a property.
    void setProperties(Device& device, const Material& material, const PropertyBlock* overrides) const;

    // A uniform that the shaders do not use is left out.
    void set(std::string_view uniform, int value) const { glUniform1i(locate(uniform), value); }
    void set(std::string_view uniform, float value) const { glUniform1f(locate(uniform), value); }
    void set(std::string_view uniform, Vec4 value) const { set(uniform, {&value, 1}); }
    void set(std::string_view uniform, std::span<const Vec4> values) const;
    void set(std::string_view uniform, const Mat4& value) const;

private:
    struct Uniform {
        GLint location;
        GLenum type;
    };

    void findUniforms();
    GLint locate(std::string_view uniform) const;

    GLuint name_ = 0;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

/// What a program is built from.
struct ProgramRecipe {
    /// "surface" or "effect": the pair of files in assets/shaders/frames/ that holds the main functions.
    std::string frame;
    /// The file in assets/shaders/ that the frame calls into; may be empty.
    std::string shader;
    /// Lines of #define.
    std::string macros;

    void define(std::string_view macro, bool wanted = true);
    void defineKeywords(const Material& material);

    auto operator<=>(const ProgramRecipe&) const = default;
};

/// Builds each program when it is first needed.
class Programs {
public:
    /// Makes it the one in use. Null for one that cannot be built, which is logged once.
    const Program* use(const ProgramRecipe& recipe);
    /// How many have been asked for so far.
    size_t count() const { return built_.size(); }

private:
    std::map<ProgramRecipe, std::unique_ptr<Program>> built_;
};

/// The value that holds for a renderer; null when neither has the property.
const PropertyBlock::Value* findProperty(std::string_view property, const Material& material,
                                         const PropertyBlock* overrides);

}  // namespace vant::rendering
