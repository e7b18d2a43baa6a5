/*
 * Carries out the fetches described by a GetRequestConfig, through HttpMgr or from a local file.
 * Describe turns the config into a request, and Conclude notes success or failure in the config
 * and hands the bytes on. Textures first wait for a slot, and local and network loads have
 * separate slots, so neither kind uses up those of the other.
 */
#include "catalogue/network/NetworkSystem.h"

#include "app/util/FileUtil.h"
#include "catalogue/network/HttpMgr.h"

namespace Velloran {
namespace {

HttpRequest Describe(const GetRequestConfig& config, std::uint64_t bodyLimit, HttpHeaders headers = {}) {
    return {.Url = config.Url(),
            .Headers = std::move(headers),
            .TimeoutSeconds = static_cast<double>(config.Timeout),
            .BodyLimit = bodyLimit};
}

std::optional<Bytes> Conclude(GetRequestConfig& config, std::optional<Bytes> bytes) {
    config.Result = bytes ? RequestResult::Success : RequestResult::ConnectionError;
    return bytes;
}

}  // namespace

Task<std::optional<Bytes>> NetworkSystem::AsyncGet(GetRequestPtr config) {
    DataHttpInfo info =
        co_await HttpMgr::Instance().GetAsync(Describe(*config, AnswerLimit, config->Headers), config->RetryTimes);
    config->Message = info.Error;
    co_return Conclude(*config, std::move(info.Bytes));
}

Task<std::optional<Bytes>> NetworkSystem::BreakpointGetToHttpClient(GetRequestPtr config) {
    const HttpRequest request = Describe(*config, PackageLimit);
    DataHttpInfo info = co_await HttpMgr::Instance().GetAsync(request, config->RetryTimes);
    config->Message = info.Error;
    // The other route gets one try after the attempts of the first: with RetryTimes at 3, up to
    // four requests in all. If both fail, Message joins the two errors with "_"; if the second
    // succeeds, Message keeps the first error.
    if (!info.Bytes) {
        info = co_await HttpMgr::Instance().QuillGet(request);
    }
    if (!info.Bytes) {
        config->Message += "_" + info.Error;
    }
    co_return Conclude(*config, std::move(info.Bytes));
}

Task<TextureRequestResult> NetworkSystem::AsyncGetTextureByQueue(GetRequestPtr config, bool isLocal) {
    RequestSlots& slots = isLocal ? _localSlots : _netSlots;
    co_await slots.Enter();
    TextureRequestResult result;
    try {
        result = co_await (isLocal ? AsyncGetLocalTexture(config) : AsyncGetTextureToHttpClient(config));
    } catch (...) {
        // The slot has to be given back on an exception too, or it would stay taken for later
        // textures.
        slots.Leave();
        throw;
    }
    slots.Leave();
    co_return result;
}

Task<TextureRequestResult> NetworkSystem::AsyncGetTextureToHttpClient(GetRequestPtr config) {
    DataHttpInfo info = co_await HttpMgr::Instance().GetAsync(Describe(*config, AnswerLimit), config->RetryTimes);
    co_return {Conclude(*config, std::move(info.Bytes))};
}

Task<TextureRequestResult> NetworkSystem::AsyncGetLocalTexture(GetRequestPtr config) {
    // Url holds a file path here.
    co_return {Conclude(*config, co_await UtilFile::AsyncReadFile(config->Url()))};
}

}  // namespace Velloran
