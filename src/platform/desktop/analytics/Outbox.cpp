/*
 * Appends events as JSON lines to a file, with the file work done on the thread pool. Append adds
 * a line to the pending text and starts WritePending if no writer is running; that coroutine takes
 * the whole text, writes it, and repeats while more has arrived in the meantime. One writer at a
 * time keeps the lines in order and lets AppendLines measure and rename the file undisturbed.
 */
#include "platform/desktop/analytics/Outbox.h"

#include "engine/async/ThreadPool.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

Status AppendLines(const Path& file, const std::string& lines) {
    FileSystem& files = FileSystem::Instance();
    Status prepared;
    if (const std::optional<FileInfo> present = files.Stat(file); !present) {
        prepared = files.CreateFolders(file.parent_path());
    } else if (present->Size + lines.size() > Outbox::RotationSize) {
        // A file of 1,048,000 bytes facing 600 new ones would reach 1,048,600, over the limit of
        // 1,048,576, so it is renamed and the write below starts a new one.
        prepared = files.Rename(file, Path(file).replace_extension(".1.jsonl"));
    }
    return prepared ? files.Write(file, AsBytes(lines), {.Append = true, .OwnerOnly = true}) : prepared;
}

Outbox::Json ValueToJson(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Outbox::Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, float>) {
                // By way of its text, or 0.1 would show the digits that only a double has.
                return std::stod(fmt::to_string(held));
            } else {
                return held;
            }
        },
        value);
}

}  // namespace

Outbox::Outbox(const std::string& name)
    : _file(Application::Instance().PersistentDataPath / "Outbox" / (name + ".jsonl")) {
    Registry::OnShutdown(ShutdownStep::JoinThreads, [this] { _closed = true; });
}

void Outbox::Append(const std::string& event, Json values) {
    if (_closed) {
        return;
    }
    const Json line{{"event", event}, {"values", std::move(values)}};
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    _pending += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!_writing) {
        WritePending();
    }
}

Task<> Outbox::WritePending() {
    _writing = true;
    while (!_pending.empty()) {
        const Status written = co_await RunOnPool(
            [file = _file, lines = std::exchange(_pending, {})] { return AppendLines(file, lines); });
        // Warns at the first of several failures in a row; a success arms the warning again.
        // Failed lines are not retried, since the exchange has already taken them out of the
        // pending text.
        if (!written && !_failing) {
            Log::Warning("Events are being lost: {}", written.Error());
        }
        _failing = !written;
    }
    _writing = false;
}

Outbox::Json Outbox::ToJson(const EventValues& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        object[key] = ValueToJson(value);
    }
    return object;
}

Outbox::Json Outbox::ToJson(const EventTexts& values) {
    return ToJson(EventValues(values.begin(), values.end()));
}

}  // namespace Velloran
