/*
 * Turns a request's path and parameters into a reply. `Answer` sends paths under `Routes::Api` to
 * the endpoints once their signature holds, the resolve path to a small name lookup, and the rest
 * to thumbnails, packages and banners. Malformed parameters end as 400, a wrong signature as 403,
 * and whatever the lookups do not find as 404.
 */
#include "content_service/ContentApi.h"

#include <algorithm>
#include <charconv>

#include <openssl/crypto.h>

#include "content_service/Banners.h"
#include "content_service/Routes.h"
#include "pictures/packing/Formats.h"

namespace Velloran::Content {
namespace {

constexpr int LargestPage = 500;

const Reply BadRequest{400, "Bad request"};
const Reply Forbidden{403, "Wrong signature"};
const Reply NotFound{404, "Not found"};

Reply Found(const std::optional<Json>& answer) {
    return answer ? Reply{200, answer->dump(), "application/json"} : NotFound;
}

std::string Text(const Request& request, const std::string& key) {
    const auto found = request.Parameters.find(key);
    return found == request.Parameters.end() ? "" : found->second;
}

// Accepts the whole text or nothing: "48" gives 48, while "", "48x", "-1" and a number too large
// for an int give nullopt. `from_chars` stops at the first character that does not fit, hence the
// comparison of `end` with the end of the text.
std::optional<int> Count(const Request& request, const std::string& key) {
    const std::string text = Text(request, key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0 ? std::optional(value) : std::nullopt;
}

std::optional<Page> PageOf(const Request& request) {
    const auto offset = Count(request, "startFrom");
    const auto count = Count(request, "maxCount");
    // The offset has no upper limit here; the count must lie in 1 to 500, so an empty page is a
    // bad request.
    if (!offset || !count || *count < 1 || *count > LargestPage) {
        return std::nullopt;
    }
    return Page{static_cast<size_t>(*offset), static_cast<size_t>(*count)};
}

}  // namespace

ContentApi::ContentApi(const std::string& baseUrl, const ServiceOptions& options)
    : Catalogue(baseUrl, options), _options(options), _assets(options.CacheFolder, options.PackageKey) {}

Reply ContentApi::Answer(const Request& request) const {
    if (request.Path.starts_with(Routes::Api)) {
        // Checks the query as it was sent, since decoding could change the bytes that were signed.
        return IsSigned(request.Query) ? AnswerEndpoint(request) : Forbidden;
    }
    return request.Path == Routes::Resolve ? Resolve(request) : AnswerFile(request.Path);
}

Reply ContentApi::AnswerEndpoint(const Request& request) const {
    if (request.Path == Routes::Launch) {
        return Found(Catalogue.Launch());
    }
    if (request.Path == Routes::Library) {
        const auto category = Count(request, "categoryId");
        const auto page = PageOf(request);
        // A malformed number is a 400; a well-formed id for which the catalogue has no page is a
        // 404.
        return category && page ? Found(Catalogue.CategoryPage(*category, *page)) : BadRequest;
    }
    if (request.Path == Routes::Daily) {
        const auto page = PageOf(request);
        return page ? Found(Catalogue.DailyPage(*page)) : BadRequest;
    }
    if (request.Path == Routes::Level) {
        const std::string uuid = Text(request, "paint_stamp");
        return uuid.empty() ? BadRequest : Found(Catalogue.Record(uuid));
    }
    return request.Path == Routes::Recommend ? Found(Catalogue.Recommendations()) : NotFound;
}

Reply ContentApi::AnswerFile(const std::string& path) const {
    const auto pictureAt = [&](const Routes::FileRoute& route) {
        // A path of another form becomes a lookup of the empty name, which lets each route fall
        // through to the next. This relies on no picture having an empty uuid.
        return Catalogue.Find(route.NameIn(path).value_or(""));
    };
    if (const auto picture = pictureAt(Routes::Thumbnail)) {
        return {200, _assets.Thumbnail(*picture), "image/webp"};
    }
    if (const auto picture = pictureAt(Routes::Package)) {
        return {200, _assets.Package(*picture), "application/zip"};
    }
    const auto banner = std::ranges::find(Banners(), Routes::Banner.NameIn(path).value_or(""), &Banner::Name);
    return banner == Banners().end() ? NotFound : Reply{200, RenderBanner(*banner), "image/webp"};
}

Reply ContentApi::Resolve(const Request& request) const {
    constexpr int NoSuchName = 3;
    constexpr int AddressRecord = 1;
    const std::string name = Text(request, "name");
    if (name.empty()) {
        return BadRequest;
    }
    if (name != LocalHostName && name != _options.HostName) {
        // An unknown name is still a 200 reply; the failure is told by "Status" in the body.
        return Found(Json{{"Status", NoSuchName}});
    }
    const Json record{{"name", name + "."}, {"type", AddressRecord}, {"TTL", 300}, {"data", _options.Address}};
    return Found(Json{{"Status", 0}, {"Answer", Json::array({record})}});
}

// For "a=1&sign=H", the signed text is "a=1" and H must be the MD5 of the sign key followed by
// "a=1". The last separator counts, so the signature must be the final parameter. Without a
// separator, the whole query is taken as signed text and `expected` is longer than it, so the
// check fails.
bool ContentApi::IsSigned(const std::string& query) const {
    constexpr std::string_view Separator = "&sign=";
    const std::string signedText = query.substr(0, query.rfind(Separator));
    const std::string expected = signedText + std::string(Separator) + Pictures::Md5(_options.SignKey + signedText);
    // The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from
    // both; its time does not depend on where they differ.
    return query.size() == expected.size() && CRYPTO_memcmp(query.data(), expected.data(), query.size()) == 0;
}

}  // namespace Velloran::Content
