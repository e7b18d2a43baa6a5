#include "engine/net/WebRequest.h"

#include <fmt/format.h>

#include "engine/net/HttpClient.h"

namespace Velloran::WebRequest {
namespace {

/// Messages end up in logs and events, and an error page can be of any size.
constexpr std::size_t LongestQuotedBody = 1024;

}  // namespace

Task<Result<Bytes>> Get(HttpRequest request) {
    request.Fresh = true;
    HttpOutcome outcome = co_await HttpClient::Instance().Send(std::move(request)).Outcome;
    if (!outcome.Response) {
        co_return Failure{outcome.State == HttpState::Error ? outcome.Error : "Request timeout"};
    }
    HttpResponse& response = *outcome.Response;
    if (response.IsSuccess()) {
        co_return std::move(response.Body);
    }
    std::string message = fmt::format("HTTP {} {}", response.StatusCode, response.Message);
    if (const std::string_view body = AsText(response.Body); body.find_first_not_of(" \t\r\n") != body.npos) {
        message += fmt::format("\n{}", body.substr(0, LongestQuotedBody));
    }
    co_return Failure{std::move(message)};
}

}  // namespace Velloran::WebRequest
