#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Singleton.h"
#include "app/state/PreferenceKeys.h"
#include "engine/core/DateTime.h"

namespace Velloran {

/// The typed front of the preference store; the keys are in `PreferenceKey`. A stored text that does not parse counts
/// as missing. Main thread only.
class CacheMgr : public QSingleton<CacheMgr> {
public:
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    /// Kept as 1 or 0; only 1 reads as true.
    bool GetBool(const std::string& key, bool defaultValue = false) const { return GetInt(key, defaultValue) == 1; }
    void SetBool(const std::string& key, bool value) { SetInt(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetString(const std::string& key, std::string value);
    /// Kept as a 32-bit float; 0 when missing.
    double GetDouble(const std::string& key) const;
    void SetDouble(const std::string& key, double value);
    /// Kept as decimal text; 0 when missing.
    std::int64_t GetLong(const std::string& key) const;
    void SetLong(const std::string& key, std::int64_t value);
    /// Kept as sortable text, to the second.
    std::optional<LocalTime> GetDate(const std::string& key) const;
    void SetDate(const std::string& key, LocalTime value);

    bool IsHas(const std::string& key) const;
    void Delete(const std::string& key);
    void ClearAllCache();
};

}  // namespace Velloran
