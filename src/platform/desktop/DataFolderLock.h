#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

/// Makes one process the only writer of a data folder, and carries the links of later starts to it through a named
/// pipe in that folder. The claim ends with the object, or with the process however that ends. Owned by `main`.
class DataFolderLock {
public:
    /// Creates the folder if need be, and claims it. When another process holds it, hands `link` to that one and gives
    /// nothing.
    static Result<std::optional<DataFolderLock>> ClaimOrHandOver(const Path& folder, const std::string& link);

    /// One entry for each start that was turned away since the last call; empty for one without a link.
    std::vector<std::string> TakeLinks();

private:
    DataFolderLock(FileDescriptor lock, FileDescriptor pipe) : _lock(std::move(lock)), _pipe(std::move(pipe)) {}

    FileDescriptor _lock;
    FileDescriptor _pipe;
    std::string _received;
};

}  // namespace Velloran
