#pragma once

#include "platform/PhotoAlbum.h"

namespace Velloran {

/// Keeps each album as a folder inside the user's pictures folder, or inside the one that the deployment setting
/// "pictures_folder" names.
class DesktopAlbum : public PhotoAlbum {
public:
    Task<Result<Path>> Save(Bytes image, std::string album, std::string fileName) override;

    /// The pictures folder that the text of a "user-dirs.dirs" file names, else "Pictures" in `home`.
    static Path PicturesFolderFrom(std::string_view userDirs, const Path& home);
};

}  // namespace Velloran
