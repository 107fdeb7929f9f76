/*
 * Compiles and links shader programs, uploads textures and describes vertex layouts. A program is
 * built from two files that get the same header and defines, and a failure in either or in linking
 * becomes an AssetError that carries the driver's message. The calls work on GL's current
 * bindings, so the right vertex array, buffer or program must be bound beforehand.
 */
#include "platform/gl/Gl.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Assets.h"

namespace platform::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // The version must be the first line of the source. Resetting the line count after the defines
    // makes the compiler's messages match the lines of the file.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, engine::assets::Read(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // A longer message is cut to fit, with its closing zero kept.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw engine::AssetError(fmt::format("{}: {}", file, message.data()));
}

void Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw engine::AssetError(fmt::format("shaders/{}: {}", name, message.data()));
}

}  // namespace

// The vertex array remembers which buffer was bound at this call, so the buffer can be refilled
// later without describing the layout again.
void FloatAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound buffer as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), start);
    glVertexAttribDivisor(location, divisor);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Upload(engine::Vec2i size, const void* pixels, Options options) const {
    Bind();
    // Rows come tightly packed. With GL's default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes, and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, options.format == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, options.format,
                 GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A filter that uses mipmaps makes a texture without them incomplete, so the choice must
    // follow the option.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Program::Program(std::string_view name, std::string_view defines) : _id(glCreateProgram()) {
    try {
        AttachShader(_id, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
        AttachShader(_id, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
        Link(_id, name);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the program has to be deleted
        // here.
        glDeleteProgram(_id);
        throw;
    }
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_id, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_id, uniform), value);
}

void Program::Set(const char* uniform, engine::Vec2 value) const {
    // Passes the address of the first component, which relies on the components lying side by side
    // as floats.
    glUniform2fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, engine::Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, engine::Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const engine::Mat4& value) const {
    // The matrix is stored column by column, as GL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(_id, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace platform::gl
