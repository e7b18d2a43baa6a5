#pragma once

#include <memory>
#include <string>

#include "app/graphics/RTConfig.h"
#include "engine/async/Waits.h"
#include "engine/net/Http.h"

namespace Velloran {

enum class RequestResult { InProgress = 0, Success = 1, ConnectionError = 2 };

/// One GET and its outcome, shared by the caller and `NetworkSystem` for the time of the fetch. Main thread only.
class GetRequestConfig {
public:
    const std::string& Url() const { return _url; }
    /// Turns "http://" into "https://", unless the debug server is selected.
    void SetUrl(std::string url);

    /// The total number of attempts; at least one is made.
    int RetryTimes = 0;
    /// Of each attempt, in seconds.
    int Timeout = 0;
    /// Sent by `NetworkSystem::AsyncGet` only.
    HttpHeaders Headers;

    // For the caller's own use: no fetch reads these.
    Velloran::CancellationToken CancellationToken;
    Velloran::RTConfig RTConfig;
    std::string TempFilePath;
    std::string ResumeKey;

    RequestResult Result = RequestResult::InProgress;
    /// Never changes; callers put it before `Message` in their reports.
    std::string Error = "unknown";
    /// Why the last transfer failed.
    std::string Message;

private:
    std::string _url;
};

using GetRequestPtr = std::shared_ptr<GetRequestConfig>;

}  // namespace Velloran
