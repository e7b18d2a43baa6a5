/*
 * Decodes Base64 text with a replaceable alphabet and pad. The setters check everything before
 * they store, so a rejected value throws and leaves the former one in force.
 */
#include "app/util/Base64Custom.h"

#include <stdexcept>

namespace Velloran {
namespace {

void Require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw std::invalid_argument(complaint);
    }
}

void RequireApart(const std::string& table, char pad) {
    Require(table.find(pad) == std::string::npos, std::string("password can not include pad word:") + pad);
}

}  // namespace

void Base64Custom::SetCodeTable(const std::string& table) {
    Require(!table.empty(), "password table cannot be empty");
    Require(table.size() >= 64, "password table length must be greater than 64");
    for (const char letter : table) {
        Require(table.find(letter) == table.rfind(letter),
                std::string("password has more than one same word") + letter);
    }
    // Checked against the pad in force now, so when a new table contains the old pad, `SetPad`
    // must come first.
    RequireApart(table, _pad);
    _codeTable = table;
}

void Base64Custom::SetPad(const std::string& pad) {
    Require(!pad.empty(), "pad can not empty");
    Require(pad.size() == 1, "pad length must be 1");
    RequireApart(_codeTable, pad[0]);
    _pad = pad[0];
}

std::optional<std::string> Base64Custom::Decode(std::string_view source) const {
    // Drops letters beyond the last full group of four.
    source.remove_suffix(source.size() % 4);
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : source.substr(0, source.find(_pad))) {
        const std::size_t value = _codeTable.find(letter);
        if (value == std::string::npos) {
            return std::nullopt;
        }
        // In a table longer than 64, later letters repeat the values: the one at index 70 counts
        // as 6.
        bits = bits << 6 | value % 64;
        bitCount += 6;
        // With the standard table, "QUI=" gives 16, 20 and 8: 18 bits, which yield the bytes 65
        // and 66, and the two left over are dropped.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

}  // namespace Velloran
