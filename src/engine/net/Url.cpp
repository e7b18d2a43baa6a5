/*
 * Takes web addresses apart with libcurl's own parser and classifies hosts by their text, without
 * any lookup. `OriginOf` yields hosts in lower case and without brackets, which is the form that
 * `IsNumericHost` and `IsLoopback` expect.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>

#include "engine/net/CurlHandles.h"

namespace Velloran::Url {
namespace {

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    const Curl::Text owned(text);
    return text ? text : "";
}

}  // namespace

std::optional<Origin> OriginOf(const std::string& url) {
    const Curl::ParsedUrl parsed(curl_url());
    // A zero byte would end the C string early, and only the part before it would be parsed.
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    if (const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME); scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    std::string host = PartOf(parsed.get(), CURLUPART_HOST);
    std::erase_if(host, [](char letter) { return letter == '[' || letter == ']'; });
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The flag fills in the scheme's port when the address names none: 443 for https.
    return Origin{std::move(host), std::atoi(PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str())};
}

std::string Escape(std::string_view text) {
    // To libcurl, a length of 0 means a text that ends with a zero byte.
    const Curl::Text escaped(text.empty() ? nullptr
                                          : curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

bool IsNumericHost(const std::string& host) {
    // Large enough for either family; only the success of the parse matters.
    in6_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

bool IsLoopback(const std::string& host) {
    // The numeric check keeps out ordinary names such as "127.example.com".
    return host == "localhost" || host.ends_with(".localhost") || host == "::1" ||
           (host.starts_with("127.") && IsNumericHost(host));
}

}  // namespace Velloran::Url
