/*
 * Makes thumbnails and packages and keeps them as files, so that later requests, even after a
 * restart, can skip the work. Thumbnail and Package derive a file name from what the result
 * depends on, then hand Kept the name and a function that runs only if no such file can be read.
 */
#include "content_service/AssetStore.h"

#include <fmt/format.h>

#include "content_service/Files.h"
#include "pictures/packing/Formats.h"
#include "pictures/packing/Packer.h"

namespace Velloran::Content {

using namespace Pictures;

AssetStore::AssetStore(std::filesystem::path folder, std::string packageKey)
    : _folder(std::move(folder)), _packageKey(std::move(packageKey)) {}

std::string AssetStore::Thumbnail(const Picture& picture) const {
    const Drawing drawing = picture.MakeDrawing();
    return Kept(Fingerprint(drawing) + ".webp", [&] { return MakeThumbnail(drawing); });
}

std::string AssetStore::Package(const Picture& picture) const {
    const Drawing drawing = picture.MakeDrawing();
    // Uuid and key go into the package itself, so two pictures with equal drawings need separate
    // files.
    const std::string recipe =
        fmt::format("{} {} {} {}", Fingerprint(drawing), picture.Uuid, picture.IsColoured(), _packageKey);
    return Kept(Md5(recipe) + ".zip",
                [&] { return MakePackage(MakeLayers(drawing, picture.IsColoured()), picture.Uuid, _packageKey); });
}

std::string AssetStore::Kept(const std::string& name, const std::function<std::string()>& make) const {
    if (_folder.empty()) {
        return make();
    }
    if (auto kept = ReadFile(_folder / name)) {
        return std::move(*kept);
    }
    std::string made = make();
    std::ignore = ReplaceFile(_folder / name, made);  // a full disk only costs the time to make it again
    return made;
}

}  // namespace Velloran::Content
