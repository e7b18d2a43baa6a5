/*
 * Creates graphics objects inside tracked holders, each with the clean-up that suits its kind, and
 * keeps a separate queue of reusable textures. A holder stays listed until it is removed, whereas
 * a texture leaves the queue when it is taken and must be returned to be reused.
 */
#include "app/graphics/GraphicsMgrs.h"

#include <fmt/format.h>

namespace Velloran {

RenderTextureHolder RenderTextureMgr::Create(int width, int height, PixelFormat format) {
    return Track({RenderTexture::GetTemporary(width, height, format), &RenderTexture::Release});
}

std::string RenderTextureMgr::ToString() const {
    return fmt::format("RenderTextureMgr {}个对象", Count());
}

MeshHolder MeshMgr::Create() {
    return Track({std::make_shared<Mesh>(), &Mesh::Clear});
}

MaterialHolder MaterialMgr::Create(ShaderPtr shader, BlendMode blend) {
    // No clean-up action is given, so clearing the holder just drops its reference to the
    // material.
    return Track({std::make_shared<Material>(std::move(shader), blend)});
}

TexturePtr TextureMgr::GetTexture(eTextureType type) {
    std::deque<TexturePtr>& queue = _textureDic[type];
    if (queue.empty()) {
        return Texture::Create(2, 2, PixelFormat::RGB24);
    }
    // Moved out before the pop, so the caller gets the pool's own reference and the pool keeps
    // none.
    TexturePtr oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

void TextureMgr::ReturnTexture(eTextureType type, TexturePtr texture) {
    _textureDic[type].push_back(std::move(texture));
}

std::string TextureMgr::ToString() const {
    std::string text = "TextureMgr\n";
    for (const auto& [type, queue] : _textureDic) {
        text += fmt::format("textureQueue {} {}\n", static_cast<int>(type), queue.size());
    }
    return text;
}

}  // namespace Velloran
