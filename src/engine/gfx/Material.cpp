/*
 * Holds a shader, a blend mode and named uniform values; the setters go through SetAndRedraw so
 * that a change gets drawn. Floats and colours share the Vec4 map, so one name has one number
 * whichever setter wrote it.
 */
#include "engine/gfx/Material.h"

#include "engine/core/Redraw.h"

namespace Velloran {

Material::Material(ShaderPtr shader, BlendMode blend) : _shader(std::move(shader)), _blend(blend) {}

MaterialPtr Material::Create(std::string_view shaderName, BlendMode blend) {
    return std::make_shared<Material>(Shader::Find(shaderName), blend);
}

void Material::SetShader(ShaderPtr shader) {
    SetAndRedraw(_shader, std::move(shader));
}

void Material::SetBlend(BlendMode blend) {
    SetAndRedraw(_blend, blend);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // A new entry starts at 0, which is what an unset name reads as, so setting it to 0 is no
    // change.
    SetAndRedraw(_numbers.try_emplace(std::string(name), 0.0f).first->second, value);
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    SetAndRedraw(_textures[std::string(name)], std::move(texture));
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = _numbers.find(name);
    return found == _numbers.end() ? Vec4(0) : found->second;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

}  // namespace Velloran
