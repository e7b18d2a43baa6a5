#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/GpuObject.h"

namespace Velloran {

/// A compiled GLSL ES 3.00 program, cached by the graphics device. Main thread only.
///
/// The shader NAME is "shaders/NAME.frag" with "shaders/NAME.vert", or with "shaders/Default.vert" when it has no
/// vertex stage of its own. The files carry no version or precision lines. Besides its material's properties a shader
/// may declare `mat3 uTransform` (mesh coordinates to clip space), `vec4 uTint` and `sampler2D _MainTex`.
class Shader {
public:
    /// Each of `defines` is #defined in both stages, which gives variants without branches for every pixel. Throws
    /// std::runtime_error, with the compiler's message, for a missing or faulty file.
    static std::shared_ptr<Shader> Find(std::string_view name, const std::vector<std::string>& defines = {});

    const std::string& Name() const { return _name; }

private:
    friend class GraphicsDevice;

    struct Uniform {
        std::string Name;
        unsigned Type;
        int Location;
    };

    Shader(std::string_view name, const std::string& preamble);

    std::string _name;
    GpuObject _program;
    std::vector<Uniform> _uniforms;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace Velloran
