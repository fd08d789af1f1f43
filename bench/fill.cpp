/*
 * Puts a fixed drawing load on the window, which the level benchmark times between game frames as
 * a yardstick for them. The constructor needs a current GL context; it builds one program and two
 * grey textures there. draw() then binds its program and textures and sets its blending afresh on
 * each call, because the game's own drawing has run in between.
 */
#include "fill.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace vant::bench {
namespace {

constexpr int kPasses = 2;

// Builds one triangle from the vertex number, so no vertex buffer is needed. Numbers 0, 1 and 2
// give uv (0,0), (2,0) and (0,2), hence positions (-1,-1), (3,-1) and (-1,3). The part inside the
// screen has uv from 0 to 1.
constexpr char kVertexShader[] = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D surface, light;
out vec4 color;
void main() { color = texture(surface, uv * 4.0) * texture(light, uv); })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint makeGreyTexture() {
    constexpr int kSize = 256;
    const std::vector<uint32_t> pixels(kSize * kSize, 0x80808080);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter expects mipmaps. With level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

}  // namespace

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

void finishDrawing() { glFinish(); }

Fill::Fill() : program_(glCreateProgram()), textures_{makeGreyTexture(), makeGreyTexture()} {
    attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program_);
    glUseProgram(program_);
    // Sets the program in use, so glUseProgram() must come first. "surface" stays on unit 0, the
    // default.
    glUniform1i(glGetUniformLocation(program_, "light"), 1);
    // Neither this nor the game's frames are to wait for the screen.
    SDL_GL_SetSwapInterval(0);
}

void Fill::draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(program_);
    for (GLenum unit : {0, 1}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures_[unit]);
    }
    for (GLenum capability : {GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(capability);
    // Without blending a driver might skip a pass that the next one covers.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glClear(GL_COLOR_BUFFER_BIT);
    for (int pass = 0; pass < kPasses; ++pass) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        glFinish();
    }
}

}  // namespace vant::bench
