/*
 * Shares a picture by encoding it as a JPEG file and opening that file on the desktop. The folder
 * is made at the first share and reused by later ones.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <cstdlib>

#include "engine/async/ThreadPool.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"

namespace Velloran {
namespace {

constexpr int ShareQuality = 100;

Status WriteJpeg(const Bitmap& image, const Path& file) {
    const Result<Bytes> jpeg = ImageCodec::EncodeJpeg(image, ShareQuality);
    return jpeg ? FileSystem::Instance().Write(file, *jpeg) : Failure{jpeg.Error()};
}

}  // namespace

// An empty path means that no share has made a folder. The error code keeps a failed removal from
// throwing out of the destructor.
DesktopShareSheet::~DesktopShareSheet() {
    if (!_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
}

Task<bool> DesktopShareSheet::Share(Bitmap image, std::string fileName, std::string /*title*/) {
    Status written = MakeFolder();
    // Only the last part of the name counts: "a/b.jpg" is written as "b.jpg", directly in the
    // folder.
    const Path file = _folder / Path(fileName).filename();
    if (written) {
        written = co_await RunInOrder(file, [image = std::move(image), file] { return WriteJpeg(image, file); });
    }
    if (!written) {
        Log::Warning("The image was not shared: {}", written.Error());
        co_return false;
    }
    co_return co_await Shell::Instance().OpenFile(file);
}

Status DesktopShareSheet::MakeFolder() {
    if (_folder.empty()) {
        std::error_code error;
        // mkdtemp replaces the six X's within this string, so `pattern` holds the real path
        // afterwards.
        std::string pattern = std::filesystem::temp_directory_path(error) / "tintworks-share-XXXXXX";
        if (error || !mkdtemp(pattern.data())) {
            return Failure{"no temporary folder could be made"};
        }
        _folder = std::filesystem::absolute(pattern);
    }
    return {};
}

}  // namespace Velloran
