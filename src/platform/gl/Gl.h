#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"

/// Thin owners of OpenGL ES objects. Each must be made and destroyed while its context is current.
namespace platform::gl {

/// A name that is deleted with its holder.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_id); }
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() { Delete(1, &_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class VertexArray : public Name<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void Bind() const { glBindVertexArray(Id()); }
};

class Buffer : public Name<glGenBuffers, glDeleteBuffers> {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    void Bind() const { glBindBuffer(_target, Id()); }
    /// Binds it and replaces its contents.
    template <class T>
    void Upload(const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) const {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
    }

private:
    GLenum _target;
};

/// Feeds an attribute of the bound vertex array with floats from the bound buffer; a divisor of 1 is per instance.
void FloatAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset, GLuint divisor = 0);

class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    struct Options {
        GLenum format = GL_RGBA;  ///< Or `GL_RED`; a byte a channel.
        bool mipmaps = false;
        bool repeat = false;
    };

    void Bind(int unit = 0) const;
    /// Binds it to unit 0 and replaces its contents, filtered linearly. The first row is at v = 0. Null leaves it
    /// blank.
    void Upload(engine::Vec2i size, const void* pixels, Options options) const;
};

/// The shaders assets/shaders/NAME.vert and NAME.frag. The version line, high precision and `defines` go before each.
class Program {
public:
    /// Throws `engine::AssetError` with the compiler's message.
    explicit Program(std::string_view name, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }
    /// For the program in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, engine::Vec2 value) const;
    void Set(const char* uniform, engine::Vec3 value) const;
    void Set(const char* uniform, engine::Vec4 value) const;
    void Set(const char* uniform, const engine::Mat4& value) const;

private:
    GLuint _id;
};

}  // namespace platform::gl
