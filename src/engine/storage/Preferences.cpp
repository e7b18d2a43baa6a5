/*
 * Holds the values in memory and writes them all as one JSON text shortly after a change. A change
 * sets a due time through SaveWithin; SaveIfDue starts Save once that time has come. Save clears
 * the due time and writes in the background, and a failed write sets a new one. At shutdown,
 * whatever is still due is written directly.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/async/ThreadPool.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr double SaveDelaySeconds = 0.5;
constexpr double RetryDelaySeconds = 10;
// A larger file fails to load and is kept aside like a damaged one.
constexpr std::uint64_t LargestFile = 16 << 20;

Status WriteFile(const Path& file, const std::string& text) {
    Status status = FileSystem::Instance().ReplaceAtomically(file, AsBytes(text), true);
    if (!status) {
        Log::Error("The preferences were not saved: {}", status.Error());
    }
    return status;
}

}  // namespace

Preferences::Preferences() : _file(Application::Instance().PersistentDataPath / FileName) {
    if (const Status loaded = Load(); !loaded) {
        const Result<Path> aside = FileSystem::Instance().KeepAside(_file);
        Log::Warning("Starting without preferences: {}; {}", loaded.Error(),
                     aside ? "the file is kept as " + aside->string() : aside.Error());
    }
    // By this step the pool has finished its writes, and no flow is left to change anything.
    Registry::OnShutdown(ShutdownStep::DestroyTasks, [this] {
        if (_saveDue) {
            (void)WriteFile(_file, Serialize());
        }
    });
}

Status Preferences::Load() {
    const auto data = FileSystem::Instance().Read(_file, LargestFile);
    if (!data) {
        return Failure{data.Error()};
    }
    // No file yet is a normal start, not damage.
    if (!*data) {
        return {};
    }
    // With exceptions off, broken text gives a discarded value, which the check for an object also
    // catches.
    const auto json = nlohmann::json::parse(AsText(**data), nullptr, false);
    if (!json.is_object()) {
        return Failure{"they are not a JSON object"};
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            // A float of 2 is written as 2.0, so it comes back as a float and not as an integer.
            _values[key] = value.get<float>();
        } else if (value.is_number_integer() && value == value.get<int>()) {
            // An integer that does not fit an int changes in the conversion and is skipped, as
            // 3000000000 would be.
            _values[key] = value.get<int>();
        }
    }
    return {};
}

std::string Preferences::Serialize() const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& held) { json[key] = held; }, value);
    }
    // Invalid UTF-8 is replaced, since throwing would let one bad text block the saving of all
    // values.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Preferences::Set(const std::string& key, Value value) {
    const auto found = _values.find(key);
    // The kind counts as well: an integer 1 differs from a float 1.
    if (found == _values.end() || found->second != value) {
        _values[key] = std::move(value);
        SaveWithin(SaveDelaySeconds);
    }
}

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) {
        SaveWithin(SaveDelaySeconds);
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    SaveWithin(SaveDelaySeconds);
}

void Preferences::SaveWithin(double seconds) {
    const double due = Time::RealSeconds() + seconds;
    // The earliest time wins, so steady changes cannot put off the save: with 10.5 due, a change
    // at 10.4 leaves 10.5. A change also brings a distant retry forward.
    _saveDue = std::min(_saveDue.value_or(due), due);
}

void Preferences::SaveIfDue() {
    if (_saveDue && Time::RealSeconds() >= *_saveDue) {
        Save();
    }
}

Task<> Preferences::Save() {
    // Cleared before the write, so a change made while it runs sets a due time of its own.
    if (!std::exchange(_saveDue, std::nullopt)) {
        co_return;
    }
    // The text is made here, before the wait, so the write never touches `_values`.
    if (!co_await RunInOrder(_file, [file = _file, text = Serialize()] { return WriteFile(file, text); })) {
        SaveWithin(RetryDelaySeconds);
    }
}

}  // namespace Velloran
