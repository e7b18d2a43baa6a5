/*
 * Writes the first-run files by asking a `ContentApi` directly, with no server running. The launch
 * answer leads the way: its banners and categories decide which images and lists are written, and
 * the category entries also name their files.
 */
#include "content_service/SeedData.h"

#include "content_service/ContentApi.h"
#include "content_service/Files.h"
#include "pictures/packing/Formats.h"

namespace Velloran::Content {
namespace {

constexpr Page FirstCategoryPage{0, 48};
constexpr Page FirstDailyPage{0, 50};

}  // namespace

void WriteSeedData(const ServiceOptions& options, const std::filesystem::path& folder) {
    const std::string baseUrl = std::string("https://") + LocalHostName;
    const ContentApi api(baseUrl, options);
    // The file name is the MD5 of the full address, while the request takes only what follows the
    // base URL, such as "/banners/x.webp". Image paths need no signature; the lists do, and so are
    // taken from the catalogue itself.
    const auto writeImage = [&](const std::string& url) {
        WriteFile(folder / "images" / (Pictures::Md5(url) + ".webp"), api.Answer({url.substr(baseUrl.size())}).Body);
    };

    const Json launch = api.Catalogue.Launch();
    for (const Json& banner : launch["kite_flying"]) {
        writeImage(banner["desert_mirage"]);
    }
    for (const Json& category : launch["pigeon_hole"]) {
        const int id = category["footprint_marker"];
        // Throws if the catalogue has no page for a category that the launch answer lists.
        const Json page = api.Catalogue.CategoryPage(id, FirstCategoryPage).value();
        WriteFile(folder / category["pigeonhole_stamp"].get<std::string>(), page.dump());
        if (id == ForYouCategoryId) {
            for (const Json& record : page) {
                writeImage(record["image512_link"]);
            }
        }
    }
    WriteFile(folder / "daily_data", api.Catalogue.DailyPage(FirstDailyPage).dump());
    WriteFile(folder / "init_data", launch.dump());  // last, since the build takes it as the sign of success
}

}  // namespace Velloran::Content
