#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/DateTime.h"
#include "engine/core/Registry.h"
#include "engine/core/Result.h"

namespace Velloran {

using Path = std::filesystem::path;

struct FileInfo {
    /// A symbolic link is `Other`, wherever it leads.
    enum class Kind { File, Folder, Other };

    Velloran::Path Path;
    Kind Type = Kind::File;
    std::uint64_t Size = 0;
    UtcTime Modified;
    UtcTime Accessed;
};

struct WriteOptions {
    bool Append = false;
    /// Returns only when the data is on the disk.
    bool Sync = false;
    bool OwnerOnly = false;
};

/// Every file operation of the game goes through this class, so that a test can put in one that fails. It lives in the
/// registry. Calls block, so all but the smallest belong on the thread pool. Safe on any thread.
class FileSystem {
public:
    static constexpr std::uint64_t DefaultReadLimit = 256 << 20;

    static FileSystem& Instance() { return Registry::Get<FileSystem>(); }
    virtual ~FileSystem() = default;

    /// Holds nothing when the file does not exist. A file larger than `limit` is a failure.
    virtual Result<std::optional<Bytes>> Read(const Path& file, std::uint64_t limit = DefaultReadLimit);
    /// Writes in place; whatever matters goes through `ReplaceAtomically` instead.
    virtual Status Write(const Path& file, ByteView data, WriteOptions options = {});
    virtual Status Rename(const Path& from, const Path& to);
    virtual Status SyncFolder(const Path& folder);
    virtual Status CreateFolders(const Path& folder);
    /// Removes a file, a link or a whole folder, and follows no link. It is no failure when nothing is there.
    virtual Status Remove(const Path& path);
    /// Nothing when the path does not exist.
    virtual std::optional<FileInfo> Stat(const Path& path);
    /// The folder's entries; none when it does not exist. Listing does not count as an access of the folder.
    virtual Result<std::vector<FileInfo>> List(const Path& folder);
    /// Sets the times of last access and modification.
    virtual Status Touch(const Path& path, UtcTime time);

    bool Exists(const Path& path) { return Stat(path).has_value(); }

    /// Creates the folder if need be. After a failure, or a kill at any moment, the file holds its old or its new
    /// content. Two replacements of one path must not run at once; see `RunInOrder`.
    Status ReplaceAtomically(const Path& file, ByteView data, bool ownerOnly = false);

    /// Renames a damaged file to a name that is not yet taken, and gives that name.
    Result<Path> KeepAside(const Path& file);
};

}  // namespace Velloran
