/*
 * Reads and writes typed values through the int, float and string calls of the preference store.
 * Long integers and dates have no such call here, so they travel as text through `GetString` and
 * `SetString`. The class keeps no copy of its own, so each read asks the store again.
 */
#include "app/state/CacheMgr.h"

#include "app/util/ValueText.h"
#include "engine/storage/Preferences.h"

namespace Velloran {

int CacheMgr::GetInt(const std::string& key, int defaultValue) const {
    return Preferences::Instance().GetInt(key, defaultValue);
}

void CacheMgr::SetInt(const std::string& key, int value) {
    Preferences::Instance().SetInt(key, value);
}

std::string CacheMgr::GetString(const std::string& key, const std::string& defaultValue) const {
    return Preferences::Instance().GetString(key, defaultValue);
}

void CacheMgr::SetString(const std::string& key, std::string value) {
    Preferences::Instance().SetString(key, std::move(value));
}

double CacheMgr::GetDouble(const std::string& key) const {
    return Preferences::Instance().GetFloat(key);
}

void CacheMgr::SetDouble(const std::string& key, double value) {
    // The narrowing leaves about seven significant digits: 16777217 reads back as 16777216.
    Preferences::Instance().SetFloat(key, static_cast<float>(value));
}

std::int64_t CacheMgr::GetLong(const std::string& key) const {
    // Missing and unreadable text both end as 0, so a caller that must tell them from a stored 0
    // has to ask `IsHas` too.
    return ParseNumber<std::int64_t>(GetString(key)).value_or(0);
}

void CacheMgr::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

std::optional<LocalTime> CacheMgr::GetDate(const std::string& key) const {
    return ParseSortable(GetString(key));
}

void CacheMgr::SetDate(const std::string& key, LocalTime value) {
    SetString(key, FormatSortable(value));
}

bool CacheMgr::IsHas(const std::string& key) const {
    return Preferences::Instance().HasKey(key);
}

void CacheMgr::Delete(const std::string& key) {
    Preferences::Instance().DeleteKey(key);
}

void CacheMgr::ClearAllCache() {
    // Settings and usage counters share this store with the cached data, so they go as well.
    Preferences::Instance().DeleteAll();
}

}  // namespace Velloran
