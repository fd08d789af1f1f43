/*
 * Turns recipes into linked shader programs and fills their uniforms from materials. Programs::use
 * puts both sources together from the frame's files, the material's shader and the macros, has
 * Program compile and link them, and keeps the outcome under the whole recipe. Program records its
 * active uniforms once linked, and setProperties walks that record to decide which properties to
 * look up. Uniforms are written to whichever program is in use, so use has to come before any set.
 */
#include "platform/renderer/gl/programs.h"

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace vant::rendering {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
/// The line of a frame that the material's shader takes the place of.
constexpr std::string_view kShaderMark = "#pragma shader";

std::string readShader(const std::string& file) {
    const std::filesystem::path path = authoredAsset("shaders/" + file);
    std::optional<std::string> text = readFile(path);
    // Programs::use catches this and logs it like a failed compilation.
    if (!text) throw std::runtime_error("cannot read " + path.string());
    return *text;
}

std::string sourceOf(const ProgramRecipe& recipe, std::string_view extension) {
    std::string source = readShader(fmt::format("frames/{}.{}", recipe.frame, extension));
    if (const size_t mark = source.find(kShaderMark); mark != source.npos) {
        // Only the first mark is replaced. Without a shader of the material's own, the mark is
        // simply removed.
        source.replace(mark, kShaderMark.size(), recipe.shader.empty() ? "" : readShader(recipe.shader + ".glsl"));
    }
    // GLSL wants #version ahead of all other code, and the macros have to precede the conditions
    // that test them.
    return std::string(kPreamble) + recipe.macros + source;
}

/// Gives the compiler's message, which matters only if linking fails.
std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while it is attached, and goes with the
    // program.
    glDeleteShader(shader);
    return message.data();
}

// For the base colour, an override under kBaseColor wins, then one under kPlainColor, then the
// material's own colour. Any other vector that is found nowhere is zero.
Vec4 vectorProperty(std::string_view property, const Material& material, const PropertyBlock* overrides) {
    if (property != kBaseColor) return valueOr(findProperty(property, material, overrides), Vec4(0));
    const Vec4 own = material.color().rgba();
    return overrides ? valueOr(overrides->find(kBaseColor), valueOr(overrides->find(kPlainColor), own)) : own;
}

}  // namespace

const PropertyBlock::Value* findProperty(std::string_view property, const Material& material,
                                         const PropertyBlock* overrides) {
    const PropertyBlock::Value* value = overrides ? overrides->find(property) : nullptr;
    return value ? value : material.find(property);
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name_(glCreateProgram()) {
    std::string messages = attachShader(name_, GL_VERTEX_SHADER, vertexSource);
    messages += attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) {
        findUniforms();
        return;
    }
    std::array<char, 1024> message{};
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    // The destructor does not run when the constructor throws, so the program has to be deleted
    // here.
    glDeleteProgram(name_);
    throw std::runtime_error(messages + message.data());
}

void Program::findUniforms() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, text.size(), nullptr, &length, &type, text.data());
        const std::string uniform = text.data();
        // OpenGL reports an array with an index, such as uLights[0]. It is kept under the bare
        // name, uLights, which is what callers pass.
        uniforms_[uniform.substr(0, uniform.find('['))] = {glGetUniformLocation(name_, text.data()), type};
    }
}

GLint Program::locate(std::string_view uniform) const {
    const auto found = uniforms_.find(uniform);
    // OpenGL ignores writes to location -1, so callers can set a uniform without asking whether
    // this program has it.
    return found == uniforms_.end() ? -1 : found->second.location;
}

void Program::set(std::string_view uniform, std::span<const Vec4> values) const {
    glUniform4fv(locate(uniform), GLsizei(values.size()), &values[0].x);
}

void Program::set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::setProperties(Device& device, const Material& material, const PropertyBlock* overrides) const {
    int unit = kCallersUnit;
    for (const auto& [property, uniform] : uniforms_) {
        // Names without the underscore, such as uTime, are left to the caller.
        if (!property.starts_with('_')) continue;
        const PropertyBlock::Value* value = findProperty(property, material, overrides);
        switch (uniform.type) {
            case GL_FLOAT: set(property, valueOr(value, 0.0f)); break;
            case GL_FLOAT_VEC4: set(property, vectorProperty(property, material, overrides)); break;
            case GL_FLOAT_MAT4: set(property, valueOr(value, Mat4(1))); break;
            // Units count up from the one after the caller's: the first two samplers, in order of
            // name, get 1 and 2, and 0 stays free for the light map or the effect's source.
            case GL_SAMPLER_2D:
                set(property, ++unit);
                device.bindTexture(unit, valueOr(value, TexturePtr()).get());
                break;
        }
    }
}

void ProgramRecipe::define(std::string_view macro, bool wanted) {
    // This text is part of the key that programs are kept under, so the same macros in another
    // order give another program.
    if (wanted) macros.append("#define ").append(macro).append("\n");
}

void ProgramRecipe::defineKeywords(const Material& material) {
    // Emission is switched by its colour instead, so that a blinking lamp needs no second program.
    for (const std::string& keyword : material.keywords()) define(keyword, keyword != kEmissionKeyword);
}

const Program* Programs::use(const ProgramRecipe& recipe) {
    const auto [entry, isNew] = built_.try_emplace(recipe);
    // A failed build leaves its null entry behind, so the recipe is neither tried nor logged
    // again, though count() includes it.
    if (isNew) {
        try {
            entry->second = std::make_unique<Program>(sourceOf(recipe, "vert"), sourceOf(recipe, "frag"));
        } catch (const std::runtime_error& failure) {
            logError("Cannot build the {} shader \"{}\": {}", recipe.frame, recipe.shader, failure.what());
        }
    }
    if (entry->second) entry->second->use();
    return entry->second.get();
}

}  // namespace vant::rendering
