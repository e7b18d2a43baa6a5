#pragma once

#include <optional>

#include "app/BaseSystem.h"
#include "catalogue/network/GetRequestConfig.h"
#include "catalogue/network/RequestSlots.h"

namespace Velloran {

/// The outcome of one thumbnail fetch: the image file's bytes, or nothing.
struct TextureRequestResult {
    std::optional<Bytes> RawData;
};

/// The road to everything remote. Each fetch gives its bytes, or nothing, and writes its outcome into the request.
/// Only thumbnails wait for a slot. Owned by `MainBus`. Main thread only.
class NetworkSystem : public BaseSystem {
public:
    static constexpr std::uint64_t AnswerLimit = 16 << 20;
    static constexpr std::uint64_t PackageLimit = 64 << 20;

    /// The limits of the thumbnail slots, set by the device profile.
    int MaxParallelNet = 15;
    int MaxParallelLocal = 1;
    int CurrentParallelNet() const { return _netSlots.Running(); }
    int CurrentParallelLocal() const { return _localSlots.Running(); }

    /// An answer of the content API; `ApiModel::MakeRequest` describes such a request.
    Task<std::optional<Bytes>> AsyncGet(GetRequestPtr config);

    /// A picture package: through the HTTP client and, when that fails, once through the engine's web request.
    Task<std::optional<Bytes>> BreakpointGetToHttpClient(GetRequestPtr config);

    /// A thumbnail, by one of the two roads below, once a slot of that road is free.
    Task<TextureRequestResult> AsyncGetTextureByQueue(GetRequestPtr config, bool isLocal);
    Task<TextureRequestResult> AsyncGetTextureToHttpClient(GetRequestPtr config);
    /// The request's `Url` is the path of the file.
    Task<TextureRequestResult> AsyncGetLocalTexture(GetRequestPtr config);

private:
    RequestSlots _netSlots{MaxParallelNet};
    RequestSlots _localSlots{MaxParallelLocal};
};

}  // namespace Velloran
