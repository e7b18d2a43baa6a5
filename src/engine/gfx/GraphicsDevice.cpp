/*
 * Turns clears, draws, blits and reads into OpenGL calls on the current context. Blit and
 * DrawTexture build a quad in DrawQuad and pass it to Draw, which binds the target, sets clip,
 * blend mode and program, fills in the uniforms and submits the mesh. OpenGL keeps its state
 * between calls, so each draw sets these anew instead of relying on what the last one left. Work
 * on a released target or shader is skipped without an error.
 */
#include "engine/gfx/GraphicsDevice.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/Redraw.h"
#include "engine/core/Registry.h"

namespace Velloran {
namespace {

std::string GlText(GLenum name) {
    // glGetString gives null when no context is current. The constructor takes the resulting empty
    // version as that sign.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void ApplyBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha mode multiplies the colour by its alpha here; otherwise the colour counts as already
    // multiplied. The alpha channel has its own factor: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
    // where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(blend == BlendMode::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Rounds the edges, not the size, so that clips that touch still touch: 0 to 10.4 and 10.4 to
    // 20 become 0 to 10 and 10 to 20. The size is kept from going below 0, which glScissor
    // rejects.
    const Vec2i min = glm::round(clip->Min());
    const Vec2i size = glm::max(Vec2i(glm::round(clip->Max())) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

void SetTransform(GLint location, const Affine& toPixels, Vec2 targetSize) {
    // Maps pixels from 0 to the target's size onto -1 to 1, after `toPixels` has applied. In a
    // target 800 wide, x = 200 gives 200 * 2 / 800 - 1 = -0.5.
    const Affine toClip = Affine{{2 / targetSize.x, 0}, {0, 2 / targetSize.y}, {-1, -1}} * toPixels;
    const glm::mat3 matrix(Vec3(toClip.AxisX, 0), Vec3(toClip.AxisY, 0), Vec3(toClip.Origin, 1));
    glUniformMatrix3fv(location, 1, GL_FALSE, &matrix[0].x);
}

void SetNumbers(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_FLOAT:
            glUniform1f(location, value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(location, value.x, value.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(location, value.x, value.y, value.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(location, value.x, value.y, value.z, value.w);
            break;
        default:
            // For integers and booleans. The fraction is cut off, so 2.9 is set as 2.
            glUniform1i(location, static_cast<GLint>(value.x));
            break;
    }
}

}  // namespace

GraphicsDevice::GraphicsDevice()
    : _facts{GlText(GL_RENDERER), GlText(GL_VENDOR), GlText(GL_VERSION), GlText(GL_SHADING_LANGUAGE_VERSION)} {
    if (_facts.Version.empty()) {
        throw std::runtime_error("No OpenGL ES context is current");
    }
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_facts.MaxTextureSize);
    // Lets rows of any length be uploaded without padding. The default of 4 would take a row of 3
    // one-byte pixels for 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // What a shader reads from a mesh without colours.
    glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Color), 1, 1, 1, 1);
    _quad.SetLayout(ColoredVertex::Layout());
}

GraphicsDevice& GraphicsDevice::Instance() {
    return Registry::Get<GraphicsDevice>();
}

GraphicsStats GraphicsDevice::Stats() const {
    return {.Textures = _ledger->Count(GpuObjectKind::Texture),
            .RenderTextures = _ledger->Count(GpuObjectKind::Framebuffer),
            .Meshes = _ledger->Count(GpuObjectKind::VertexArray),
            .Shaders = _ledger->Count(GpuObjectKind::Program),
            .TextureMemory = _ledger->Memory(GpuObjectKind::Texture),
            .MeshMemory = _ledger->Memory(GpuObjectKind::Buffer),
            .DrawCalls = _drawCalls};
}

void GraphicsDevice::UseWindowBackBuffer(Vec2i size) {
    _offscreenBackBuffer = nullptr;
    SetAndRedraw(_windowSize, size);
}

void GraphicsDevice::UseOffscreenBackBuffer(Vec2i size) {
    _offscreenBackBuffer = RenderTexture::GetTemporary(size.x, size.y);
}

RenderTarget GraphicsDevice::BackBuffer() const {
    // Until one of the two Use methods is called, the window size is 0 x 0, and Bind refuses such
    // a target.
    return _offscreenBackBuffer ? RenderTarget(*_offscreenBackBuffer) : RenderTarget(_windowSize);
}

void GraphicsDevice::Clear(RenderTarget target, Color color) {
    if (Bind(target)) {
        // glClear obeys the scissor, so a clip left by the last draw would keep the rest of the
        // target from being cleared.
        ApplyClip(std::nullopt);
        glClearColor(color.R, color.G, color.B, color.A);
        glClear(GL_COLOR_BUFFER_BIT);
        RequestRedraw();
    }
}

void GraphicsDevice::Draw(RenderTarget target, const Mesh& mesh, const Material& material, const DrawOptions& options) {
    const ShaderPtr& shader = material.GetShader();
    if (!shader || !shader->_program || !Bind(target)) {
        return;
    }
    ApplyClip(options.Clip);
    ApplyBlend(options.Blend.value_or(material.Blend()));
    // Uniforms are set on the program in use, so this has to come before SetUniforms.
    glUseProgram(shader->_program.Name());
    SetUniforms(material, options, target.Size());
    mesh.Submit(options.FirstIndex, options.IndexCount);
    ++_drawCalls;
    RequestRedraw();  // The target may be on show.
}

void GraphicsDevice::Blit(const Texture& source, RenderTarget target, const Material* material) {
    // Opaque overrides the material's own blend mode, so the source replaces the target even where
    // it is transparent. DrawTexture passes no mode and keeps the material's.
    DrawQuad(source, target, target.Bounds(), WholeTexture, material, BlendMode::Opaque);
}

void GraphicsDevice::DrawTexture(const Texture& source, RenderTarget target, const Rect& area, const Material* material,
                                 const Rect& uv) {
    DrawQuad(source, target, area, uv, material, std::nullopt);
}

Bitmap GraphicsDevice::ReadPixels(RenderTarget target, PixelFormat format) {
    return ReadPixels(target, {0, 0, target.Size().x, target.Size().y}, format);
}

Bitmap GraphicsDevice::ReadPixels(RenderTarget target, PixelRect area, PixelFormat format) {
    if (!Bind(target)) {
        return {};
    }
    Bitmap pixels(area.Width, area.Height);
    // Reads RGBA whatever format was asked for and converts afterwards. Rows of 4-byte pixels are
    // a multiple of 4 long, so the default pack alignment adds no padding.
    glReadPixels(area.X, area.Y, area.Width, area.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
    if (format != pixels.Format()) {
        return pixels.Converted(format);
    }
    return pixels;
}

bool GraphicsDevice::Bind(RenderTarget target) {
    // A render texture has to be alive, a window to have an area. Framebuffer 0 below is the
    // window's.
    if (target._texture ? !target._texture->IsAlive() : target.Bounds().IsEmpty()) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target._texture ? target._texture->_framebuffer.Name() : 0);
    glViewport(0, 0, target.Size().x, target.Size().y);
    return true;
}

void GraphicsDevice::SetUniforms(const Material& material, const DrawOptions& options, Vec2 targetSize) {
    // Used for a missing or released texture, since multiplying by white changes nothing.
    if (!_white) {
        _white = Texture::Create(Bitmap(1, 1, Color32{255, 255, 255, 255}));
    }
    GLint unit = 0;
    for (const Shader::Uniform& uniform : material.GetShader()->_uniforms) {
        if (uniform.Name == "uTransform") {
            SetTransform(uniform.Location, options.Transform, targetSize);
        } else if (uniform.Name == "uTint") {
            glUniform4f(uniform.Location, options.Tint.R, options.Tint.G, options.Tint.B, options.Tint.A);
        } else if (uniform.Type == GL_SAMPLER_2D) {
            // A replacement that is no longer alive gives white, not the material's own texture.
            const bool replaced = options.MainTexture && uniform.Name == "_MainTex";
            const Texture* texture = replaced ? options.MainTexture : material.GetTexture(uniform.Name).get();
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, (texture && texture->IsAlive() ? *texture : *_white)._storage.Name());
            // Only samplers use up a unit: the first gets 0 and the second 1, wherever they stand
            // among the uniforms.
            glUniform1i(uniform.Location, unit++);
        } else {
            SetNumbers(uniform.Location, uniform.Type, material.GetVector(uniform.Name));
        }
    }
}

void GraphicsDevice::DrawQuad(const Texture& source, RenderTarget target, const Rect& area, const Rect& uv,
                              const Material* material, std::optional<BlendMode> blend) {
    if (!source.IsAlive()) {
        return;
    }
    if (!_copy) {
        _copy = Material::Create("Textured");
    }
    // Takes 0 to 1 across area and uv alike: with a uv from 0.5 to 1, the left edge reads at 0.5
    // and the right edge at 1.
    const auto corner = [&](float x, float y) {
        return ColoredVertex{area.Min() + area.Size() * Vec2(x, y), {}, uv.Min() + uv.Size() * Vec2(x, y)};
    };
    // Two triangles that share a diagonal. The one mesh is refilled on each call, so it has to be
    // drawn before the next.
    _quad.SetVertices(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(1, 1), corner(0, 1), corner(0, 0)});
    Draw(target, _quad, material ? *material : *_copy, {.MainTexture = &source, .Blend = blend});
}

}  // namespace Velloran
