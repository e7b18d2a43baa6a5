#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velloran {

/// A Base64 decoder whose alphabet and pad can be changed; it starts with the standard ones.
class Base64Custom {
public:
    // These throw std::invalid_argument for a value that could not be decoded with.
    void SetCodeTable(const std::string& table);
    void SetPad(const std::string& pad);

    /// Letters after the last whole group of four are dropped. Nothing when a letter is not of the alphabet.
    std::optional<std::string> Decode(std::string_view source) const;

private:
    std::string _codeTable = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    char _pad = '=';
};

}  // namespace Velloran
