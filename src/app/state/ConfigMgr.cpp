/*
 * Parses a JSON settings file once, in the constructor, and answers integer lookups from the copy
 * in memory.
 */
#include "app/state/ConfigMgr.h"

#include "app/util/UtilJson.h"
#include "app/util/UtilLog.h"
#include "app/util/ValueText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Velloran {

ConfigMgr::ConfigMgr() {
    UtilLog::Info("ConfigMgr Load");
    // When the file cannot be read, `_data` stays a null JSON value and not an empty object.
    if (const std::optional<std::string> text = Resources::ReadText("Config/config.json")) {
        Log::Info("config {}", *text);
        _data = UtilJson::Parse(*text);
    }
}

int ConfigMgr::GetData(const std::string& key) const {
    return ParseNumber<int>(UtilJson::ToDataStr(_data, key)).value_or(0);
}

}  // namespace Velloran
