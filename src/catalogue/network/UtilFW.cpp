#include "catalogue/network/UtilFW.h"

#include <fmt/format.h>

#include "app/util/ValueText.h"
#include "engine/core/Device.h"

namespace Velloran::UtilFW {

bool IsReachable() {
    return Shell::Instance().Reachability() != NetworkReachability::NotReachable;
}

std::string GetHttpClientErrorMessage(const HttpOutcome& outcome) {
    std::string text(ToString(outcome.State));
    if (!outcome.Error.empty()) {
        text += "_originalRequest exception " + outcome.Error;
    }
    if (!IsReachable()) {
        text += "_NotReachable";
    }
    if (const auto& response = outcome.Response) {
        text += fmt::format("_response.Message {}_StatusCode {}_IsSuccess {}", response->Message, response->StatusCode,
                            BoolText(response->IsSuccess()));
    }
    return text;
}

std::int64_t ToHeaderValue(const HttpResponse& response, std::string_view key) {
    return ParseNumber<std::int64_t>(response.Header(key).value_or("")).value_or(0);
}

std::int64_t ToHeaderRangeServerFileSize(const HttpResponse& response) {
    const std::string range = response.Header("Content-Range").value_or("");
    const std::size_t slash = range.find('/');
    return slash == std::string::npos ? 0 : ParseNumber<std::int64_t>(range.substr(slash + 1)).value_or(0);
}

std::string LogHttpHeaders(const HttpHeaders& headers) {
    std::string text;
    for (const auto& [name, value] : headers) {
        text += value.empty() ? name + '\n' : fmt::format("{}: {}\n", name, value);
    }
    return text;
}

}  // namespace Velloran::UtilFW
