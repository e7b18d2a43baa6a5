#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "pictures/Picture.h"

namespace Velloran::Content {

/// Makes thumbnails and packages on demand and keeps them in a folder, named by a digest of all that went into them.
/// Safe on any thread, and beside other processes that use the same folder.
class AssetStore {
public:
    /// With an empty `folder` nothing is kept.
    AssetStore(std::filesystem::path folder, std::string packageKey);

    std::string Thumbnail(const Pictures::Picture& picture) const;
    std::string Package(const Pictures::Picture& picture) const;

private:
    std::string Kept(const std::string& name, const std::function<std::string()>& make) const;

    const std::filesystem::path _folder;
    const std::string _packageKey;
};

}  // namespace Velloran::Content
