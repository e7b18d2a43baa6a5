#pragma once

#include <cstdint>
#include <string>

#include "platform/EventValues.h"

namespace Velloran {

/// The calls on `OwnEventPlugin`, with values turned into the texts that it takes. Main thread only.
namespace AnalysisCustom {

void Init(int appId, const std::string& afId);
void Start();
void SetNetworkHost(const std::string& url);
void SetInstallTime(bool firstInstall, std::int64_t installTime);
void SetUploadItemCount(int value);
void EnableLog(bool value);

void PushEvent(const std::string& eventName, const EventValues& properties);
void PushAttribution(const EventValues& properties);
void Flush();
std::string GetVersion();

}  // namespace AnalysisCustom

}  // namespace Velloran
