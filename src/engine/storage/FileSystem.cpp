/*
 * Wraps the system's file calls so that failures come back as values, with a message that names
 * the action and the path. Most methods are one system call with its error handling.
 * ReplaceAtomically chains them: it creates the folder, writes and syncs a temporary file, renames
 * it over the target and syncs the folder.
 */
#include "engine/storage/FileSystem.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/storage/FileDescriptor.h"

namespace Velloran {
namespace {

// The default argument reads errno at the call, so call this directly after the operation that
// failed, before anything else can change errno.
Failure Failed(std::string_view action, const Path& path, std::error_code error = {errno, std::generic_category()}) {
    return {fmt::format("cannot {} {}: {}", action, path.string(), error.message())};
}

UtcTime ToTime(const timespec& time) {
    // Whole milliseconds only: 1,999,999 ns becomes 1 ms.
    return UtcTime(std::chrono::seconds(time.tv_sec) + std::chrono::milliseconds(time.tv_nsec / 1'000'000));
}

}  // namespace

Result<std::optional<Bytes>> FileSystem::Read(const Path& file, std::uint64_t limit) {
    const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor && errno == ENOENT) {
        return std::optional<Bytes>();
    }
    struct stat facts{};
    // When open has failed, fstat is skipped, so errno still tells why.
    if (!descriptor || fstat(descriptor.Get(), &facts) != 0) {
        return Failed("open", file);
    }
    // A folder can be opened for reading too, so it has to be turned away here.
    if (!S_ISREG(facts.st_mode)) {
        return Failure{fmt::format("cannot read {}: it is not a file", file.string())};
    }
    if (static_cast<std::uint64_t>(facts.st_size) > limit) {
        return Failed("read", file, std::make_error_code(std::errc::file_too_large));
    }
    Bytes data(facts.st_size);
    // One read may give less than was asked for, so this goes on until the size found by fstat is
    // filled. An interrupted read leaves `done` as it is and is tried again.
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t count = read(descriptor.Get(), data.data() + done, data.size() - done);
        if (count > 0) {
            done += count;
        } else if (count == 0) {
            // The file has shrunk since fstat. Cutting the buffer also ends the loop: with 60 of
            // 100 bytes read, both `done` and the size are 60.
            data.resize(done);
        } else if (errno != EINTR) {
            return Failed("read", file);
        }
    }
    return std::optional(std::move(data));
}

Status FileSystem::Write(const Path& file, ByteView data, WriteOptions options) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (options.Append ? O_APPEND : O_TRUNC);
    // The mode counts only when this call creates the file, and the process's umask narrows it
    // further.
    const FileDescriptor descriptor(open(file.c_str(), flags, options.OwnerOnly ? 0600 : 0666));
    if (!descriptor) {
        return Failed("create", file);
    }
    while (!data.empty()) {
        const ssize_t count = write(descriptor.Get(), data.data(), data.size());
        if (count >= 0) {
            // A write may take only part of the data; the view then shrinks to the rest.
            data = data.subspan(count);
        } else if (errno != EINTR) {
            return Failed("write", file);
        }
    }
    if (options.Sync && fsync(descriptor.Get()) != 0) {
        return Failed("sync", file);
    }
    return {};
}

Status FileSystem::Rename(const Path& from, const Path& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? Status() : Failed("rename", from);
}

Status FileSystem::SyncFolder(const Path& folder) {
    // A new or renamed entry belongs to the folder's own data, so it takes a sync of the folder to
    // make it last through a power loss.
    const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return descriptor && fsync(descriptor.Get()) == 0 ? Status() : Failed("sync", folder);
}

Status FileSystem::CreateFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? Failed("create", folder, error) : Status();
}

Status FileSystem::Remove(const Path& path) {
    // "old/" has no filename and becomes "old", while "old" stays as it is.
    std::error_code error;
    // With a slash at its end, the name of a link would stand for the folder that it leads to.
    std::filesystem::remove_all(path.has_filename() ? path : path.parent_path(), error);
    return error ? Failed("remove", path, error) : Status();
}

std::optional<FileInfo> FileSystem::Stat(const Path& path) {
    struct stat facts{};
    // Unlike stat, lstat describes a link itself, which is how a link comes out as `Other`.
    if (lstat(path.c_str(), &facts) != 0) {
        return std::nullopt;
    }
    using enum FileInfo::Kind;
    const FileInfo::Kind kind = S_ISREG(facts.st_mode) ? File : S_ISDIR(facts.st_mode) ? Folder : Other;
    return FileInfo{path, kind, static_cast<std::uint64_t>(facts.st_size), ToTime(facts.st_mtim),
                    ToTime(facts.st_atim)};
}

Result<std::vector<FileInfo>> FileSystem::List(const Path& folder) {
    std::vector<FileInfo> entries;
    const std::unique_ptr<DIR, decltype(&closedir)> stream(opendir(folder.c_str()), closedir);
    if (!stream) {
        return errno == ENOENT ? Result(std::move(entries)) : Failed("list", folder);
    }
    // Only the folder's owner may ask for this; for anyone else the time of last access moves.
    fcntl(dirfd(stream.get()), F_SETFL, O_NOATIME);
    // readdir returns null both at the end and on an error. Only errno tells them apart, so it is
    // cleared before each call; Stat in the body may have set it.
    for (errno = 0; const dirent* entry = readdir(stream.get()); errno = 0) {
        if (const std::string_view name = entry->d_name; name != "." && name != "..") {
            // An entry that vanished since it was listed is left out.
            if (std::optional<FileInfo> info = FileSystem::Stat(folder / name)) {
                entries.push_back(std::move(*info));
            }
        }
    }
    return errno == 0 ? Result(std::move(entries)) : Failed("list", folder);
}

Status FileSystem::Touch(const Path& path, UtcTime time) {
    // Rounds down, not towards zero, because the nanoseconds must not be negative: 1.5 s before
    // the epoch becomes -2 s and 500,000,000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const timespec stamp{seconds.time_since_epoch().count(), std::chrono::nanoseconds(time - seconds).count()};
    const timespec stamps[] = {stamp, stamp};
    return utimensat(AT_FDCWD, path.c_str(), stamps, AT_SYMLINK_NOFOLLOW) == 0 ? Status() : Failed("touch", path);
}

// The temporary file sits in the target's folder because a rename cannot cross file systems.
Status FileSystem::ReplaceAtomically(const Path& file, ByteView data, bool ownerOnly) {
    // One fixed name, so that what a kill leaves behind is overwritten next time instead of piling up.
    const Path temporary = file.parent_path() / ("." + file.filename().string() + ".new");
    Status status = CreateFolders(file.parent_path());
    if (status) {
        // Synced before the rename; otherwise a power loss could leave the new name on incomplete
        // content.
        status = Write(temporary, data, {.Sync = true, .OwnerOnly = ownerOnly});
    }
    if (status) {
        status = Rename(temporary, file);
    }
    if (!status) {
        (void)Remove(temporary);
        return status;
    }
    // If this fails, the file already has its new content, but the rename may not be on the disk
    // yet.
    return SyncFolder(file.parent_path());
}

Result<Path> FileSystem::KeepAside(const Path& file) {
    Path aside = file.string() + ".damaged";
    // For "a.json" the names tried are "a.json.damaged", "a.json.damaged-2", "a.json.damaged-3"
    // and so on.
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    if (const Status status = Rename(file, aside); !status) {
        return Failure{status.Error()};
    }
    return aside;
}

}  // namespace Velloran
