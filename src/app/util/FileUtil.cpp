/*
 * Loads, saves, copies and deletes whole files, either through the thread pool or directly on the
 * calling thread. Both routes make their changes through `FileChange`, so a pool save and a direct
 * write to one path share a single numbering and lock. Reads take no part in that numbering. The
 * `FileUtil` tasks pass their outcome through `Logged`, whereas the `UtilFile` functions only
 * return it.
 */
#include "app/util/FileUtil.h"

#include <atomic>
#include <map>
#include <mutex>

#include "app/util/UtilLog.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Resources.h"

namespace Velloran {
namespace {

/// One write or delete, numbered when it is asked for. The changes of a path run one at a time, and one that was
/// overtaken is left out, so the file always ends as the last asker wanted it.
class FileChange {
public:
    // Relies on the members being declared in this order: `_order` is looked up by `_file`, and
    // `_number` is drawn from `_order`.
    explicit FileChange(Path file) : _file(std::move(file)), _order(OrderOf(_file)), _number(++_order->Asked) {}

    Status Write(ByteView data) const {
        return Run([&] { return FileSystem::Instance().ReplaceAtomically(_file, data); });
    }

    Status Delete() const {
        return Run([&] { return FileSystem::Instance().Remove(_file); });
    }

private:
    // `Asked` is the last number given out and is raised without the lock, hence atomic. `Landed`
    // is the number of the last change that succeeded and is touched only under `Mutex`.
    struct Order {
        std::mutex Mutex;
        std::atomic<std::uint64_t> Asked = 0;
        std::uint64_t Landed = 0;
    };

    struct OpenOrders {
        std::mutex Mutex;
        // Weak, so an order lives only as long as some change of its path does; after that the
        // numbers start again at 1.
        std::map<Path, std::weak_ptr<Order>> ByPath;
    };

    static std::shared_ptr<Order> OrderOf(const Path& file) {
        OpenOrders& open = Registry::Get<OpenOrders>();
        const std::lock_guard lock(open.Mutex);
        std::erase_if(open.ByPath, [](const auto& entry) { return entry.second.expired(); });
        std::shared_ptr<Order> order = open.ByPath[file].lock();
        if (!order) {
            open.ByPath[file] = order = std::make_shared<Order>();
        }
        return order;
    }

    Status Run(const std::function<Status()>& change) const {
        if (_file.empty()) {
            return Failure{"No file was named"};
        }
        const std::lock_guard lock(_order->Mutex);
        // If change 2 ran first, `Landed` is 2, and change 1 now reports success without touching
        // the file.
        if (_number < _order->Landed) {
            return {};
        }
        Status status = change();
        // A failed change does not count as landed, so an older one still waiting may go ahead.
        if (status) {
            _order->Landed = _number;
        }
        return status;
    }

    Path _file;
    std::shared_ptr<Order> _order;
    std::uint64_t _number;
};

template <class T>
Result<T> Logged(Result<T> result) {
    if (!result) {
        UtilLog::LogError(result.Error());
    }
    return result;
}

}  // namespace

bool FileUtil::IsFileExist(const Path& file) {
    const std::optional<FileInfo> info = FileSystem::Instance().Stat(file);
    return info && info->Type != FileInfo::Kind::Folder;
}

Path FileUtil::GetFileDirectory(const Path& file) {
    const std::size_t slash = file.native().rfind('/');
    return slash == std::string::npos ? "" : file.native().substr(0, slash);
}

Path FileUtil::GetStreamPath() {
    return Resources::Root();
}

Task<std::optional<Bytes>> FileUtil::TryLoadFile(Path file) {
    if (file.empty()) {
        co_return std::nullopt;
    }
    // A missing file and a failed read both end as nothing, but only the failure is logged.
    auto read = Logged(co_await RunInOrder(file, [file] { return UtilFile::ReadAllBytes(file); }));
    co_return read ? std::move(*read) : std::nullopt;
}

Task<Status> FileUtil::TrySaveFile(Path file, Bytes data) {
    // The number is drawn while the lambda is built, not when the pool runs it, so a direct write
    // asked for in between gets a higher number and wins.
    co_return Logged(
        co_await RunInOrder(file, [change = FileChange(file), data = std::move(data)] { return change.Write(data); }));
}

Task<bool> FileUtil::TryDeleteFile(Path file) {
    // An empty path counts as already deleted, while `UtilFile::DeleteFile` reports it as a
    // failure.
    co_return file.empty() ||
        Logged(co_await RunInOrder(file, [change = FileChange(file)] { return change.Delete(); }));
}

Status UtilFile::CheckDir(const Path& file) {
    return FileSystem::Instance().CreateFolders(FileUtil::GetFileDirectory(file));
}

std::int64_t UtilFile::GetFileSize(const Path& file) {
    const std::optional<FileInfo> info = FileSystem::Instance().Stat(file);
    return info ? static_cast<std::int64_t>(info->Size) : 0;
}

Result<std::optional<Bytes>> UtilFile::ReadAllBytes(const Path& file) {
    return FileSystem::Instance().Read(file);
}

Status UtilFile::WriteFile(const Path& file, ByteView data) {
    return FileChange(file).Write(data);
}

Status UtilFile::CopyFile(const Path& source, const Path& target) {
    // Holds the whole source in memory. A missing source reads as a success without data, so it is
    // turned into a failure here.
    const auto read = ReadAllBytes(source);
    if (!read || !*read) {
        return Failure{read ? "There is no file " + source.string() : read.Error()};
    }
    return WriteFile(target, **read);
}

Status UtilFile::DeleteFile(const Path& file) {
    return FileChange(file).Delete();
}

}  // namespace Velloran
