#include "fill.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/window.h"
#include "timing.h"

namespace vant::bench {
namespace {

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

void bindGreyTexture(GLenum unit) {
    constexpr int kSize = 256;
    const std::vector<uint32_t> pixels(kSize * kSize, 0x80808080);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

void finishDrawing() { glFinish(); }

double measureFill() {
    constexpr int kSamples = 200;
    const Window window({.offscreen = !hasDisplay()});
    SDL_GL_SetSwapInterval(0);
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "light"), 1);
    bindGreyTexture(GL_TEXTURE0);
    bindGreyTexture(GL_TEXTURE1);
    // Without blending a driver may skip the first pass, which the second covers.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> samples;
    for (int i = 0; i < kSamples; ++i) {
        samples.push_back(secondsOf([] {
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
            glFinish();
        }));
    }
    return median(samples);
}

}  // namespace vant::bench
