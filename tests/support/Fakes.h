#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

/// A folder of its own under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return _location; }

private:
    Path _location;
};

/// The whole file, past any `FaultyFileSystem`; empty when it is missing.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view content);

/// A clock that moves only when it is told to. It starts on Tuesday 10 March 2026 at 10:00, one hour east of UTC.
class ManualClock : public Clock {
public:
    ManualClock() { SetLocal({2026, 3, 10, 10}); }

    double RealSeconds() const override { return _real; }
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override { return Zone; }

    /// Lets time pass without running frames, as while the app is in the background or not running.
    void Pass(std::chrono::duration<double> time) { _real = _real + time.count(); }
    /// Sets the wall clock; real time does not notice.
    void SetLocal(const DateParts& date);

    std::atomic<std::chrono::seconds> Zone = std::chrono::seconds(3600);

private:
    std::atomic<double> _real = 0;
    std::atomic<UtcTime> _wallAtZero;
};

/// Records what the game asks of the desktop.
class FakeShell : public Shell {
public:
    std::string Clipboard() override { return ClipboardText; }
    void SetClipboard(const std::string& text) override { ClipboardText = text; }
    bool OpenUrl(const std::string& url) override {
        OpenedUrls.push_back(url);
        return CanOpenUrls;
    }
    Task<bool> OpenFile(Path file) override { co_return OpenUrl(file); }
    void Vibrate(int milliseconds) override { Vibrations.push_back(milliseconds); }
    NetworkReachability Reachability() override { return Network; }

    std::string ClipboardText;
    std::vector<std::string> OpenedUrls;
    std::vector<int> Vibrations;
    bool CanOpenUrls = true;
    NetworkReachability Network = NetworkReachability::LocalArea;
};

/// The real file system, except that chosen operations fail. A failing write leaves half of its data behind, as a
/// full disk would.
class FaultyFileSystem : public FileSystem {
public:
    enum class Operation { Read, Write, Rename, SyncFolder, CreateFolders, Remove, List, Touch };
    using Rule = std::function<bool(Operation operation, const Path& path)>;

    /// Fails each operation for which `rule` holds; it is asked on any thread, but one at a time. Null heals.
    void FailWhen(Rule rule);
    /// Fails only the operation with this number, counted from 0 from now on.
    void FailNth(int number);
    int FailureCount() const { return _failures; }

    Result<std::optional<Bytes>> Read(const Path& file, std::uint64_t limit = DefaultReadLimit) override;
    Status Write(const Path& file, ByteView data, WriteOptions options = {}) override;
    Status Rename(const Path& from, const Path& to) override;
    Status SyncFolder(const Path& folder) override;
    Status CreateFolders(const Path& folder) override;
    Status Remove(const Path& path) override;
    Result<std::vector<FileInfo>> List(const Path& folder) override;
    Status Touch(const Path& path, UtcTime time) override;

private:
    bool Fails(Operation operation, const Path& path);

    std::mutex _mutex;
    Rule _rule;
    std::atomic<int> _failures = 0;
};

}  // namespace Velloran
