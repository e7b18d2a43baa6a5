#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

/// The device's collection of pictures. Provided in the registry. Main thread only.
class PhotoAlbum {
public:
    static PhotoAlbum& Instance() { return Registry::Get<PhotoAlbum>(); }
    virtual ~PhotoAlbum() = default;

    /// Adds an image file to the named album and tells where it went. No picture that is there is ever replaced.
    virtual Task<Result<Path>> Save(Bytes image, std::string album, std::string fileName) = 0;
};

}  // namespace Velloran
