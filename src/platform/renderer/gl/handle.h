/*
 * Ties the life of an OpenGL object to a C++ object: the first call of name() makes it and the
 * destructor deletes it, so both need the context to be current.
 */
#pragma once

#include <GLES3/gl3.h>

namespace vant::rendering {

/// Owns an OpenGL object, which is made when its name is first asked for.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() = default;
    // Two copies would delete the same name twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        // A handle whose name was never asked for makes no OpenGL call.
        if (name_) Delete(1, &name_);
    }

    bool exists() const { return name_ != 0; }
    GLuint name() {
        if (!name_) Make(1, &name_);
        return name_;
    }

private:
    GLuint name_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace vant::rendering
