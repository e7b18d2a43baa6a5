/*
 * Saves pictures into album folders on a Linux desktop. Each save runs as a queued job that
 * settles the pictures folder, picks a name that is not taken and writes the file, and the first
 * step to fail gives the task its answer. The folder is looked up afresh every time: first the
 * deployment setting, then the user's XDG directories file, then "Pictures" at home.
 */
#include "platform/desktop/DesktopAlbum.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "engine/async/ThreadPool.h"
#include "engine/core/Deployment.h"

namespace Velloran {
namespace {

// Empty for a variable that is unset or holds no absolute path, so callers need only one test.
Path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? Path(value) : Path();
}

Result<Path> PicturesFolder() {
    if (const std::string chosen = Deployment::Instance().Text("pictures_folder"); !chosen.empty()) {
        return Path(chosen);
    }
    const Path home = FolderFromEnvironment("HOME");
    if (home.empty()) {
        return Failure{"HOME is not set, so there is no pictures folder"};
    }
    const Path config = FolderFromEnvironment("XDG_CONFIG_HOME");
    // Failing to read this file is no error: the empty text leads to the default folder.
    const auto userDirs = FileSystem::Instance().Read((config.empty() ? home / ".config" : config) / "user-dirs.dirs");
    return DesktopAlbum::PicturesFolderFrom(userDirs && *userDirs ? AsText(**userDirs) : "", home);
}

Result<Path> WriteUnderFreeName(ByteView image, const std::string& album, const Path& name) {
    const Result<Path> pictures = PicturesFolder();
    if (!pictures) {
        return pictures;
    }
    FileSystem& files = FileSystem::Instance();
    Path file = *pictures / album / name;
    // Each try starts from the requested name, so suffixes do not pile up: with "a.png" and "a
    // (2).png" there, the result is "a (3).png".
    for (int copy = 2; files.Exists(file); ++copy) {
        file.replace_filename(fmt::format("{} ({}){}", name.stem().string(), copy, name.extension().string()));
    }
    if (const Status written = files.ReplaceAtomically(file, image); !written) {
        return Failure{written.Error()};
    }
    return file;
}

}  // namespace

Task<Result<Path>> DesktopAlbum::Save(Bytes image, std::string album, std::string fileName) {
    // One at a time, so that two saves cannot find the same name free.
    return RunInOrder("album", [image = std::move(image), album = std::move(album), name = Path(fileName).filename()] {
        return WriteUnderFreeName(image, album, name);
    });
}

Path DesktopAlbum::PicturesFolderFrom(std::string_view userDirs, const Path& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    constexpr std::string_view homePrefix = "$HOME/";
    Path folder = home / "Pictures";
    std::istringstream lines{std::string(userDirs)};
    for (std::string line; std::getline(lines >> std::ws, line);) {
        std::string value;
        if (!line.starts_with(key) || !(std::istringstream(line.substr(key.size())) >> std::quoted(value))) {
            continue;
        }
        // With /home/u as home, "$HOME/Art" gives /home/u/Art. Other relative values are ignored,
        // and the last valid line wins.
        if (value.starts_with(homePrefix)) {
            folder = home / value.substr(homePrefix.size());
        } else if (value.starts_with('/')) {
            folder = value;
        }
    }
    return folder;
}

}  // namespace Velloran
