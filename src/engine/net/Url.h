#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Web addresses and their parts. Safe on any thread.
namespace Velloran::Url {

struct Origin {
    /// In lower case; an IPv6 address without its brackets.
    std::string Host;
    int Port = 0;
};

/// Where an http or https address leads; nothing for any other text.
std::optional<Origin> OriginOf(const std::string& url);

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

/// Whether the text is an IPv4 or IPv6 address.
bool IsNumericHost(const std::string& host);

/// Whether the host is this machine: "localhost", a name below it, or a loopback address.
bool IsLoopback(const std::string& host);

}  // namespace Velloran::Url
