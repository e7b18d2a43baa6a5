/*
 * Turns the outcome of a GET into a DataHttpInfo. Get makes one attempt, and GetAsync repeats it,
 * giving DnsMgr a chance to find the host's address between the first failure and the second
 * attempt. QuillGet takes another route and neither repeats nor checks the address.
 */
#include "catalogue/network/HttpMgr.h"

#include "app/state/AppModel.h"
#include "app/util/UtilLog.h"
#include "catalogue/network/DnsMgr.h"
#include "catalogue/network/UtilFW.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"

namespace Velloran {

Task<DataHttpInfo> HttpMgr::Get(HttpRequest request) {
    if (!UtilFW::IsReachable()) {
        co_return {.Error = "response is null NotReachable"};
    }
    if (AppModel::DebugMode()) {
        Log::Info("http get {}", request.Url);
    }
    HttpOutcome outcome = co_await HttpClient::Instance().Send(request).Outcome;
    // A response with an error status counts as a failure too, and its body is dropped.
    if (outcome.Response && outcome.Response->IsSuccess()) {
        co_return {.Bytes = std::move(outcome.Response->Body)};
    }
    std::string error = UtilFW::GetHttpClientErrorMessage(outcome);
    UtilLog::LogError(request.Url + error);
    co_return {.Error = std::move(error)};
}

Task<DataHttpInfo> HttpMgr::GetAsync(HttpRequest request, int retryTime) {
    DataHttpInfo info = co_await Get(request);
    if (const auto origin = Url::OriginOf(request.Url); origin && !info.Bytes) {
        co_await DnsMgr::Instance().CheckHostName(origin->Host);
    }
    // The first attempt is already counted: a `retryTime` of 3 allows two more, while 1 or less
    // allows none.
    for (int attempts = 1; attempts < retryTime && !info.Bytes; ++attempts) {
        info = co_await Get(request);
    }
    if (!info.Bytes) {
        info.Error += "_" + request.Url;
        UtilLog::LogError("http error " + info.Error);
    }
    co_return info;
}

Task<DataHttpInfo> HttpMgr::QuillGet(HttpRequest request) {
    if (!UtilFW::IsReachable()) {
        co_return {.Error = "NetworkReachability.NotReachable"};
    }
    Result<Bytes> body = co_await WebRequest::Get(std::move(request));
    co_return body ? DataHttpInfo{.Bytes = std::move(*body)} : DataHttpInfo{.Error = body.Error()};
}

}  // namespace Velloran
