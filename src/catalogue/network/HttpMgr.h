#pragma once

#include <optional>
#include <string>

#include "app/Singleton.h"
#include "engine/net/HttpClient.h"

namespace Velloran {

/// The outcome of one GET. `Bytes` tells success from failure; `Error` is for logs and messages.
struct DataHttpInfo {
    std::optional<Velloran::Bytes> Bytes;
    std::string Error;
};

/// Sends the game's GET requests; all other code goes through `NetworkSystem`. A failure is a value, never an
/// exception. A singleton without state. Main thread only.
class HttpMgr : public QSingleton<HttpMgr> {
public:
    /// One attempt through the HTTP client.
    Task<DataHttpInfo> Get(HttpRequest request);

    /// Up to `retryTime` attempts, and at least one. After the first failure the host's address is checked.
    Task<DataHttpInfo> GetAsync(HttpRequest request, int retryTime);

    /// One attempt through the engine's web request.
    Task<DataHttpInfo> QuillGet(HttpRequest request);
};

}  // namespace Velloran
