#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

/// Whole files, read and written on the thread pool. What is asked for one path happens in the order asked. Failures
/// are logged, never thrown. Main thread only.
namespace FileUtil {

bool IsFileExist(const Path& file);
/// What comes before the last "/"; empty when there is none.
Path GetFileDirectory(const Path& file);
/// The folder of the data that ships with the game.
Path GetStreamPath();

/// Nothing when the file is missing or cannot be read.
Task<std::optional<Bytes>> TryLoadFile(Path file);
/// Creates the folder and replaces the file atomically; completes when the data is on the disk.
Task<Status> TrySaveFile(Path file, Bytes data);
/// False when the file is still there.
Task<bool> TryDeleteFile(Path file);

}  // namespace FileUtil

/// The same without leaving the calling thread, which may be any. A write or delete here is not undone by one that
/// `FileUtil` was asked for earlier.
namespace UtilFile {

/// Creates the folder that is to hold `file`.
Status CheckDir(const Path& file);
inline bool IsExit(const Path& file) {
    return FileUtil::IsFileExist(file);
}
/// 0 when the file is missing.
std::int64_t GetFileSize(const Path& file);
Result<std::optional<Bytes>> ReadAllBytes(const Path& file);
/// Creates the folder and replaces the file atomically.
Status WriteFile(const Path& file, ByteView data);
Status CopyFile(const Path& source, const Path& target);
/// A missing file is no failure.
Status DeleteFile(const Path& file);

/// The one that does leave the thread: it is `FileUtil::TryLoadFile`.
inline Task<std::optional<Bytes>> AsyncReadFile(Path file) {
    return FileUtil::TryLoadFile(std::move(file));
}

}  // namespace UtilFile

}  // namespace Velloran
