#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"

namespace Velloran {

/// Holds one graphics object on behalf of its owner. Clearing frees the object even if a view still refers to it.
template <class T>
struct DataQuillObject {
    std::shared_ptr<T> Obj;
    std::function<void(T&)> ActionClear;

    void SetData(std::shared_ptr<T> data) {
        Clear();
        Obj = std::move(data);
    }

    void Clear() {
        if (const std::shared_ptr<T> held = std::move(Obj); held && ActionClear) {
            ActionClear(*held);
        }
    }
};

using RenderTextureHolder = std::shared_ptr<DataQuillObject<RenderTexture>>;
using MeshHolder = std::shared_ptr<DataQuillObject<Mesh>>;
using MaterialHolder = std::shared_ptr<DataQuillObject<Material>>;

/// Lists the holders that were handed out and not yet taken back, so that a leak shows. Main thread only.
template <class T>
class GraphicsObjectMgr {
public:
    using Holder = std::shared_ptr<DataQuillObject<T>>;

    /// Harmless for no holder, and for one that was removed before.
    void Remove(Holder holder) {
        if (holder) {
            holder->Clear();
            std::erase(_list, holder);
        }
    }

    int Count() const { return static_cast<int>(_list.size()); }

protected:
    Holder Track(DataQuillObject<T> held) {
        return _list.emplace_back(std::make_shared<DataQuillObject<T>>(std::move(held)));
    }

private:
    std::vector<Holder> _list;
};

class RenderTextureMgr : public GraphicsObjectMgr<RenderTexture>, public QSingleton<RenderTextureMgr> {
public:
    /// From the engine's pool, to which `Remove` returns it.
    RenderTextureHolder Create(int width, int height, PixelFormat format);
    std::string ToString() const;
};

class MeshMgr : public GraphicsObjectMgr<Mesh>, public QSingleton<MeshMgr> {
public:
    MeshHolder Create();
};

class MaterialMgr : public GraphicsObjectMgr<Material>, public QSingleton<MaterialMgr> {
public:
    MaterialHolder Create(ShaderPtr shader, BlendMode blend = BlendMode::Alpha);
};

enum class eTextureType { RGB24 };

/// A pool of plain textures, through which decoded images pass on their way into render textures. Main thread only.
class TextureMgr : public QSingleton<TextureMgr> {
public:
    /// The oldest pooled texture, or a new small one.
    TexturePtr GetTexture(eTextureType type);
    void ReturnTexture(eTextureType type, TexturePtr texture);
    void Clear() { _textureDic.clear(); }
    std::string ToString() const;

private:
    std::map<eTextureType, std::deque<TexturePtr>> _textureDic;
};

}  // namespace Velloran
