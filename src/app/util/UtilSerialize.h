#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/ThreadPool.h"
#include "engine/core/Bytes.h"

namespace Velloran {

/// The outcome of reading JSON. The text "null" gives neither an error nor data, so test `Data`.
template <class T>
struct DataResult {
    std::string Error;
    std::optional<T> Data;
};

/// Reads UTF-8 JSON into any type that has a `from_json`. Failures are values.
namespace UtilSerialize {

/// Safe on any thread.
template <class T>
DataResult<T> DeserializeUtf8(ByteView bytes) {
    try {
        const nlohmann::json parsed = nlohmann::json::parse(AsText(bytes));
        return parsed.is_null() ? DataResult<T>() : DataResult<T>{.Data = parsed.get<T>()};
    } catch (const std::exception& exception) {
        return {.Error = exception.what()};
    }
}

/// The same on the thread pool.
template <class T>
Task<DataResult<T>> AsyncDeserializeUtf8(Bytes bytes) {
    return RunOnPool([bytes = std::move(bytes)] { return DeserializeUtf8<T>(bytes); });
}

}  // namespace UtilSerialize

}  // namespace Velloran
