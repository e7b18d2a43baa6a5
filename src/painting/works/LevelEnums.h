#pragma once

#include <string>

namespace Velloran {

// The first four are stored by number. A number that is not listed is kept as it was read.

enum class LevelSizeType { Normal, Wallpaper };

/// Only a `Color` picture has a layer of coloured artwork.
enum class LevelColorType { Single, Color, Gray };

enum class LevelLockType { None, AD };

enum class LevelTagType { None, New, Hot, Wallpaper, Special, Jigsaw, Animation, Halloween, Christmas, Valentine };

enum class LevelLoadStatus { Idle, Loading, Completed, DownloadFailed, FileFailed };

/// How the painting page opens: after the loading page, or at once because the picture is still loaded.
enum class EntryStyle { Loading, Directly };

std::string ToString(LevelLockType lock);

}  // namespace Velloran
