#pragma once

#include "engine/storage/FileSystem.h"
#include "platform/ShareSheet.h"

namespace Velloran {

/// Writes the image into a temporary folder that only the user can enter, and has the desktop open it. The folder goes
/// when the game ends.
class DesktopShareSheet : public ShareSheet {
public:
    ~DesktopShareSheet() override;

    Task<bool> Share(Bitmap image, std::string fileName, std::string title) override;

private:
    Status MakeFolder();

    Path _folder;
};

}  // namespace Velloran
