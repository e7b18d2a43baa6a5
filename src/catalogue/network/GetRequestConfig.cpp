/*
 * Stores a request's address, with its scheme upgraded where needed.
 */
#include "catalogue/network/GetRequestConfig.h"

#include "app/state/Define.h"

namespace Velloran {

void GetRequestConfig::SetUrl(std::string url) {
    constexpr std::string_view Plain = "http://";
    if (url.starts_with(Plain) && !ModelSettings::Instance().GetDebugServer()) {
        // Later occurrences change too, such as an address carried in the query.
        for (std::size_t at = 0; at != std::string::npos; at = url.find(Plain, at)) {
            url.replace(at, Plain.size(), "https://");
        }
    }
    _url = std::move(url);
}

}  // namespace Velloran
