#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/Singleton.h"

namespace Velloran {

/// The small settings file "Config/config" that ships with the game, read on first use.
class ConfigMgr : public QSingleton<ConfigMgr> {
public:
    ConfigMgr();

    /// 0 for a key that is missing or holds no whole number.
    int GetData(const std::string& key) const;

private:
    nlohmann::json _data;
};

}  // namespace Velloran
