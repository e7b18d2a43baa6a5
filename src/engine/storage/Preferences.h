#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/async/Task.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

/// The player's small values by key: integers, floats and texts, in one owner-only JSON file of the data folder.
/// Changes reach the disk within a second, off the main thread, and on pause and quit. A read of another kind than
/// the key holds gives the default. Lives in the registry. Main thread only.
class Preferences {
public:
    static constexpr const char* FileName = "Preferences.json";

    static Preferences& Instance() { return Registry::Get<Preferences>(); }
    /// Reads the file; a damaged one is kept aside.
    Preferences();

    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    bool HasKey(const std::string& key) const { return _values.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // For the frame loop.

    void SaveIfDue();
    /// Starts writing the changes, if there are any.
    Task<> Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(const std::string& key, Value value);
    void SaveWithin(double seconds);
    Status Load();
    std::string Serialize() const;

    Path _file;
    std::map<std::string, Value> _values;
    /// The real time by which the unsaved changes are to be written.
    std::optional<double> _saveDue;
};

}  // namespace Velloran
