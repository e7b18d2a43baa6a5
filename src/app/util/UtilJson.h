#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velloran {

/// Lenient reads from JSON objects. Whatever is missing, or cannot be converted, gives the default. Safe on any thread.
namespace UtilJson {

/// Null when the text is not JSON.
nlohmann::json Parse(std::string_view text);

/// The member, or null when `object` is no object or lacks it.
const nlohmann::json* Find(const nlohmann::json& object, const std::string& key);

/// A text as it is, a number in its shortest form, "True" or "False"; empty for anything else.
std::string ToText(const nlohmann::json& value);

std::string ToDataStr(const nlohmann::json& object, const std::string& key);
/// Numbers are rounded with halves to even, texts parsed; a boolean is 0 or 1, and null is 0.
int ToDataInt(const nlohmann::json& object, const std::string& key, int defaultValue);
float ToDataFloat(const nlohmann::json& object, const std::string& key, float defaultValue);
/// The member when it is an array, else null.
const nlohmann::json* ToDataList(const nlohmann::json& object, const std::string& key);
/// Whether the value is written without a decimal point, as 3.0 is.
bool IsInt(const nlohmann::json& value);

}  // namespace UtilJson

}  // namespace Velloran
