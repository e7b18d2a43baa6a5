#pragma once

#include <cstdint>
#include <string>

#include "engine/net/Http.h"

/// Readings of what the HTTP client reports. Main thread only.
namespace Velloran::UtilFW {

/// Whether the device says that it has a network.
bool IsReachable();

/// The diagnostic text of a transfer that has ended.
std::string GetHttpClientErrorMessage(const HttpOutcome& outcome);

/// The header's first value; 0 when it is missing or no number.
std::int64_t ToHeaderValue(const HttpResponse& response, std::string_view key);

/// The size of the whole file, from "Content-Range"; 0 when the response does not tell it.
std::int64_t ToHeaderRangeServerFileSize(const HttpResponse& response);

/// One line for each header.
std::string LogHttpHeaders(const HttpHeaders& headers);

}  // namespace Velloran::UtilFW
