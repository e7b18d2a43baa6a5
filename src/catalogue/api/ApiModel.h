#pragma once

#include <map>
#include <string>

#include "app/BaseModel.h"
#include "catalogue/network/GetRequestConfig.h"

namespace Velloran {

/// The one place that knows the content service's addresses. It builds signed URLs, the request headers, and the keys
/// under which answers are cached. Owned by `MainBus`; it holds no state. Main thread only.
class ApiModel : public BaseModel {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr int UsualAttempts = 3;
    static constexpr int TimeoutSeconds = 10;

    // The endpoints, without a query.
    std::string ApiLaunch() const;
    std::string ApiLibrary() const;
    std::string ApiDaily() const;
    std::string ApiLevel() const;
    std::string ApiRecommend() const;

    std::string GetApiLaunchUrl() const;
    /// `offset` is the number of pictures already received.
    std::string GetApiLevelListUrl(int id, int count, int offset) const;
    std::string GetApiDailyListUrl(int count, int offset) const;
    std::string GetApiLevelUrl(const std::string& uuid) const;
    std::string GetApiRecommend() const;

    // Cache keys hold no time, so they stay the same from run to run.
    std::string GetApiLaunchKey() const;
    std::string GetApiLevelListKey(const std::string& uuid) const;
    std::string GetApiDailyListKey() const;

    /// The sorted and signed query, from its "?" on. Nothing in it is escaped.
    std::string GetParamString(const Parameters& param) const;
    static HttpHeaders GetPublicHeader();

    /// A request for `NetworkSystem::AsyncGet`, with the public headers and the usual time-out.
    static GetRequestPtr MakeRequest(std::string url, int attempts = UsualAttempts);
};

}  // namespace Velloran
