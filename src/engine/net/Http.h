#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Bytes.h"

namespace Velloran {

/// Names and values in the order sent; a name may come more than once.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One GET. Only http and https addresses are followed, also in redirects.
struct HttpRequest {
    static constexpr std::uint64_t DefaultBodyLimit = 16 << 20;

    std::string Url;
    HttpHeaders Headers;
    /// For the whole transfer, on the real clock; 0 or less means none.
    double TimeoutSeconds = 0;
    /// A longer body, counted after decompression, fails the transfer.
    std::uint64_t BodyLimit = DefaultBodyLimit;
    /// Opens a new connection, and asks the device's resolver instead of the DNS cache.
    bool Fresh = false;
};

struct HttpResponse {
    int StatusCode = 0;
    /// The words after the code in the status line.
    std::string Message;
    HttpHeaders Headers;
    Bytes Body;

    bool IsSuccess() const { return (StatusCode >= 200 && StatusCode <= 299) || StatusCode == 304; }
    /// The first value under this name, in whatever case it is written.
    std::optional<std::string> Header(std::string_view name) const;
};

/// How a transfer ended. `Finished` says that a whole response arrived, whatever its status.
enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

std::string_view ToString(HttpState state);

struct HttpOutcome {
    HttpState State = HttpState::Error;
    /// What went wrong, in the state `Error`.
    std::string Error;
    /// Present exactly in the state `Finished`.
    std::optional<HttpResponse> Response;
};

}  // namespace Velloran
