#pragma once

#include <optional>
#include <string>

/// The paths that the service answers.
namespace Velloran::Content::Routes {

constexpr auto Api = "/api/client/";
constexpr auto Launch = "/api/client/71zoqbtmwa/";
constexpr auto Library = "/api/client/913642kpxve/";
constexpr auto Daily = "/api/client/480317265qnds/";
constexpr auto Level = "/api/client/CNG/";
constexpr auto Recommend = "/api/client/IZBCW810";
constexpr auto Resolve = "/resolve";

/// Paths of the form folder, name, extension. Names are only ever looked up, never used as file names.
struct FileRoute {
    std::string_view Folder;
    std::string_view Extension;

    std::string PathOf(const std::string& name) const { return std::string(Folder).append(name).append(Extension); }

    std::optional<std::string> NameIn(const std::string& path) const {
        if (!path.starts_with(Folder) || !path.ends_with(Extension)) {
            return std::nullopt;
        }
        return path.substr(Folder.size(), path.size() - Folder.size() - Extension.size());
    }
};

constexpr FileRoute Thumbnail{"/thumbnails/", ".webp"};
constexpr FileRoute Package{"/packages/", ".zip"};
constexpr FileRoute Banner{"/banners/", ".webp"};

}  // namespace Velloran::Content::Routes
