#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

namespace Velloran {

/// How a shader's output meets what is there. Opaque replaces it and is by far the cheapest.
enum class BlendMode { Opaque, Alpha, Premultiplied };

/// A shader and the values of its uniforms, by name. A number that was never set reads as 0, and a texture that is
/// missing or released as white. Main thread only.
class Material {
public:
    explicit Material(ShaderPtr shader, BlendMode blend = BlendMode::Alpha);
    static std::shared_ptr<Material> Create(std::string_view shaderName, BlendMode blend = BlendMode::Alpha);

    const ShaderPtr& GetShader() const { return _shader; }
    /// The properties stay.
    void SetShader(ShaderPtr shader);
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend);

    // Setting a property to the value it has costs no redraw.
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    /// A vec2 or vec3 uniform takes the leading components.
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.R, value.G, value.B, value.A}); }
    void SetTexture(std::string_view name, TexturePtr texture);

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

private:
    ShaderPtr _shader;
    BlendMode _blend;
    std::map<std::string, Vec4, std::less<>> _numbers;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Velloran
