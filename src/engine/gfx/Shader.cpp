/*
 * Compiles, links and caches shader programs. Find builds a preamble from the version, precision
 * and define lines and looks up the program under the name and that preamble. On a miss the
 * constructor attaches both stages, fixes the attribute locations, links, and records the active
 * uniforms with their types and locations.
 */
#include "engine/gfx/Shader.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/gfx/GraphicsDevice.h"

namespace Velloran {
namespace {

/// In the order of VertexAttribute.
constexpr std::array AttributeNames = {"aPosition",  "aColor",     "aNormal",   "aTexCoord0",
                                       "aTexCoord1", "aTexCoord2", "aTexCoord3"};

using MessageBuffer = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum type, const std::string& file, const std::string& preamble) {
    const auto source = Resources::ReadText(file);
    if (!source) {
        throw std::runtime_error(fmt::format("The shader {} is missing", file));
    }
    // The stage is attached and flagged for deletion before it is compiled, so when a compile
    // error throws, deleting the program frees the stage as well.
    const GLuint stage = glCreateShader(type);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // It lives on for as long as the program does.
    // The preamble must come first because #version has to open the source. The #line directive
    // restarts the count, so the compiler's messages give line numbers of the file itself.
    const std::array pieces = {preamble.c_str(), "#line 1\n", source->c_str()};
    glShaderSource(stage, pieces.size(), pieces.data(), nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        MessageBuffer message{};
        glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("{} does not compile: {}", file, message.data()));
    }
}

}  // namespace

ShaderPtr Shader::Find(std::string_view name, const std::vector<std::string>& defines) {
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (const std::string& define : defines) {
        preamble += fmt::format("#define {}\n", define);
    }
    // The defines are part of the key in the order given, so the same set in another order is
    // compiled again. If the constructor throws, the entry stays null and the next call tries
    // again.
    ShaderPtr& shader = GraphicsDevice::Instance()._shaders[std::string(name) + preamble];
    if (!shader) {
        shader.reset(new Shader(name, preamble));
    }
    return shader;
}

Shader::Shader(std::string_view name, const std::string& preamble) : _name(name), _program(GpuObjectKind::Program) {
    const GLuint program = _program.Name();
    const std::string vertexFile = fmt::format("shaders/{}.vert", name);
    const bool hasVertexStage = std::filesystem::exists(Resources::PathOf(vertexFile));
    AttachStage(program, GL_VERTEX_SHADER, hasVertexStage ? vertexFile : "shaders/Default.vert", preamble);
    AttachStage(program, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), preamble);
    // Bound locations take effect only at linking, so this has to precede glLinkProgram. Equal
    // locations in every program let one vertex layout serve them all.
    for (GLuint location = 0; location < AttributeNames.size(); ++location) {
        glBindAttribLocation(program, location, AttributeNames[location]);
    }
    glLinkProgram(program);

    MessageBuffer text{};
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
        throw std::runtime_error(fmt::format("The shader {} does not link: {}", name, text.data()));
    }

    GLint uniformCount = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
    // Lists only the uniforms that are active after linking; one that is declared but unused may
    // be absent.
    for (GLint index = 0; index < uniformCount; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, text.size(), nullptr, &size, &type, text.data());
        _uniforms.push_back({text.data(), type, glGetUniformLocation(program, text.data())});
    }
}

}  // namespace Velloran
