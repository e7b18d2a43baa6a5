#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/storage/FileSystem.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// Where a picture's unpacked files lie in the cache. A plain value.
struct PictureFiles {
    /// No file of a picture is larger, unpacked.
    static constexpr std::uint64_t SizeLimit = 32 << 20;

    /// Nothing when the uuid cannot be the name of a folder.
    static std::optional<PictureFiles> Of(const LevelData& level);

    Path Folder;
    Path Meta;
    Path Outline;
    Path Stencil;
    /// Empty for a picture without coloured artwork.
    Path Colored;
    /// Reserved for a download in progress.
    Path Temporary;

    /// What the picture needs, the meta file last.
    std::vector<Path> Needed() const;
    /// Succeeds when the picture is local; else says what is missing.
    Status CheckComplete() const;
};

/// Unpacks the needed files, and no others, on the thread pool. The meta file arrives last, so that an extraction which
/// is cut short never counts as local. A file that the package lacks is no failure.
Task<Status> ExtractPackage(Bytes package, std::string password, PictureFiles files);

/// The folder stays.
Task<> DeleteLocalZipFiles(PictureFiles files);

}  // namespace Velloran
