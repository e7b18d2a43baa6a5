/*
 * Builds the URLs, headers and request objects for the server's launch, library, daily, level and
 * recommendation routes. A URL method gathers its parameters, sends them through `Stamped` or
 * `Paged` where the route takes those, and leaves it to `GetParamString` to write and sign the
 * query last. The key methods leave out the stamp and the paging. Nothing is cached here: host,
 * version and language are asked for anew when a text is built.
 */
#include "catalogue/api/ApiModel.h"

#include <fmt/format.h>

#include "app/state/AppModel.h"
#include "app/state/Define.h"
#include "app/util/AppUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Deployment.h"

namespace Velloran {
namespace {

constexpr auto PublicPath = "/api/client/";
constexpr auto PathLaunch = "71zoqbtmwa/";
constexpr auto PathLibrary = "913642kpxve/";
constexpr auto PathDaily = "480317265qnds/";
constexpr auto PathLevel = "CNG/";
constexpr auto PathRecommend = "IZBCW810";
constexpr auto ParmaTypeGo = "one";
constexpr auto ParmaTypeBack = "one";

// `PublicPath` brings the slash that follows the host, so a route must not start with one.
std::string Endpoint(const char* route) {
    return Define::ServerHost() + PublicPath + route;
}

ApiModel::Parameters::value_type AppId() {
    return {"appInfoIdentifier", AppModel::AppClientID};
}

/// Adds what the launch request and the page requests all send.
ApiModel::Parameters Stamped(ApiModel::Parameters parameters) {
    parameters.insert({{"timeRecord", AppUtil::GetTimeSpanForETC()},
                       {"zoneOfTime", AppUtil::GetETCTimeZoneCode()},
                       {"element_type", ParmaTypeGo},
                       {"response_payload", ParmaTypeBack}});
    return parameters;
}

ApiModel::Parameters Paged(ApiModel::Parameters parameters, int count, int offset) {
    // A count of 20 and an offset of 40 become maxCount=20 and startFrom=40.
    parameters.insert({{"maxCount", std::to_string(count)}, {"startFrom", std::to_string(offset)}});
    return Stamped(std::move(parameters));
}

}  // namespace

std::string ApiModel::ApiLaunch() const {
    return Endpoint(PathLaunch);
}

std::string ApiModel::ApiLibrary() const {
    return Endpoint(PathLibrary);
}

std::string ApiModel::ApiDaily() const {
    return Endpoint(PathDaily);
}

std::string ApiModel::ApiLevel() const {
    return Endpoint(PathLevel);
}

std::string ApiModel::ApiRecommend() const {
    return Endpoint(PathRecommend);
}

std::string ApiModel::GetApiLaunchUrl() const {
    // `GetParamString` has to come last, because a parameter added after it would not be covered
    // by the signature.
    return ApiLaunch() + GetParamString(Stamped({AppId(),
                                                 {"softwareVersion", Application::Instance().Version},
                                                 {"lang", AppUtil::GetDeviceLanguageCode()}}));
}

std::string ApiModel::GetApiLevelListUrl(int id, int count, int offset) const {
    // Sends the category but, unlike the daily list, no app id.
    return ApiLibrary() + GetParamString(Paged({{"categoryId", std::to_string(id)}}, count, offset));
}

std::string ApiModel::GetApiDailyListUrl(int count, int offset) const {
    return ApiDaily() + GetParamString(Paged({AppId()}, count, offset));
}

std::string ApiModel::GetApiLevelUrl(const std::string& uuid) const {
    // Carries no stamp, so the URL for one `uuid` stays the same as long as the host, the app id
    // and the signing text do.
    return ApiLevel() + GetParamString({AppId(), {"paint_stamp", uuid}});
}

std::string ApiModel::GetApiRecommend() const {
    return ApiRecommend() + GetParamString({AppId()});
}

std::string ApiModel::GetApiLaunchKey() const {
    // Without time, zone and language the text stays the same for one app version on one host,
    // which the stamped launch URL need not do.
    return ApiLaunch() +
           GetParamString({{"app_info_id", AppModel::AppClientID}, {"version", Application::Instance().Version}});
}

std::string ApiModel::GetApiLevelListKey(const std::string& uuid) const {
    return ApiDaily() + GetParamString({{"category_id", uuid}});
}

std::string ApiModel::GetApiDailyListKey() const {
    // Holds neither count nor offset, so all pages share this one text.
    return ApiDaily();
}

std::string ApiModel::GetParamString(const Parameters& param) const {
    std::string query;
    for (const auto& [key, value] : param) {
        // A `query` that is still empty marks the first pair, which gets no "&" before it.
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", key, value);
    }
    // The hash covers the signing text followed by the query exactly as it is sent, without the
    // "?". For a=1 and b=2 it is taken over the signing text plus "a=1&b=2", so a change of order
    // or spelling changes the signature.
    return fmt::format("?{}&sign={}", query, AppUtil::GetMD5(Deployment::Instance().Text("sign_key") + query));
}

HttpHeaders ApiModel::GetPublicHeader() {
    return {{"platform", AppUtil::GetDevicePlatform()},     {"app", AppUtil::GetAppBundleID()},
            {"version", Application::Instance().Version},   {"channel", AppModel::Channel},
            {"language", AppUtil::GetDeviceLanguageCode()}, {"country", AppUtil::GetDeviceCountryCode()}};
}

// Each call makes a new object with the headers as they are now; a later change of language does
// not reach it.
GetRequestPtr ApiModel::MakeRequest(std::string url, int attempts) {
    auto request = std::make_shared<GetRequestConfig>();
    request->SetUrl(std::move(url));
    request->RetryTimes = attempts;
    request->Timeout = TimeoutSeconds;
    request->Headers = GetPublicHeader();
    return request;
}

}  // namespace Velloran
