#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/storage/FileSystem.h"
#include "platform/EventValues.h"

namespace Velloran {

/// Where a local service puts what it would upload: "Outbox/NAME.jsonl" in the data folder, one
/// {"event": ..., "values": {...}} a line. Names that start with "$" are the service's own records, not the game's
/// events. Lines are written on the thread pool, in order. Its owner must live in the registry. Main thread only.
class Outbox {
public:
    using Json = nlohmann::ordered_json;

    /// A file that would grow beyond this becomes "NAME.1.jsonl", in place of the one before.
    static constexpr std::uint64_t RotationSize = 1 << 20;

    explicit Outbox(const std::string& name);
    Outbox(const Outbox&) = delete;

    const Path& File() const { return _file; }
    void Append(const std::string& event, Json values = Json::object());

    static Json ToJson(const EventValues& values);
    static Json ToJson(const EventTexts& values);

private:
    Task<> WritePending();

    Path _file;
    std::string _pending;
    bool _writing = false;
    bool _failing = false;
    bool _closed = false;
};

}  // namespace Velloran
