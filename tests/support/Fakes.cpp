/*
 * Tests work here on real files and on a clock that they move by hand. An overridden operation of
 * FaultyFileSystem first asks Fails, which puts the current rule to the question under a lock, and
 * then returns an injected failure or goes on as usual. TemporaryFolder, ReadFile and WriteFile
 * use a plain FileSystem of their own, so no rule reaches them. ManualClock keeps a count of real
 * seconds and the wall time at its zero, and adds the two.
 */
#include "support/Fakes.h"

#include <cstdlib>
#include <stdexcept>

namespace Velloran {
namespace {

Failure Injected(const Path& path) {
    return {"injected fault at " + path.string()};
}

std::chrono::milliseconds ToMilliseconds(double seconds) {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tintworks-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the string must be writable and holds the folder's
    // final name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    _location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    (void)FileSystem().Remove(_location);
}

std::string ReadFile(const Path& file) {
    const auto data = FileSystem().Read(file);
    // A failed read also gives an empty string, so the caller cannot tell it from a missing or
    // empty file.
    return data && *data ? std::string(AsText(**data)) : std::string();
}

void WriteFile(const Path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    if (const Status written = FileSystem().Write(file, AsBytes(content)); !written) {
        throw std::runtime_error(written.Error());
    }
}

UtcTime ManualClock::UtcNow() const {
    return _wallAtZero.load() + ToMilliseconds(_real);
}

void ManualClock::SetLocal(const DateParts& date) {
    // Takes off the seconds that UtcNow adds back. With an offset of 3600 and 90 real seconds
    // passed, 10:00 local is stored as 08:58:30, and UtcNow then gives 09:00:00.
    _wallAtZero = UtcTime(MakeLocalTime(date).time_since_epoch()) - UtcOffset() - ToMilliseconds(_real);
}

void FaultyFileSystem::FailWhen(Rule rule) {
    const std::lock_guard lock(_mutex);
    _rule = std::move(rule);
    _failures = 0;
}

void FaultyFileSystem::FailNth(int number) {
    // The lambda keeps its own countdown across operations of all kinds: for 2 it compares 2, 1
    // and then 0, so the third one fails and later ones pass.
    FailWhen([number](Operation, const Path&) mutable { return number-- == 0; });
}

bool FaultyFileSystem::Fails(Operation operation, const Path& path) {
    const std::lock_guard lock(_mutex);
    // The lock is held while the rule runs, so a rule must not call back into this object.
    const bool fails = _rule && _rule(operation, path);
    _failures += fails;
    return fails;
}

Result<std::optional<Bytes>> FaultyFileSystem::Read(const Path& file, std::uint64_t limit) {
    return Fails(Operation::Read, file) ? Injected(file) : FileSystem::Read(file, limit);
}

Status FaultyFileSystem::Write(const Path& file, ByteView data, WriteOptions options) {
    // No test outlives a power cut, so none needs to wait for the disk.
    options.Sync = false;
    if (Fails(Operation::Write, file)) {
        (void)FileSystem::Write(file, data.first(data.size() / 2), options);
        // The caller gets the injected failure whatever became of the half; of 5 bytes, 2 were
        // handed on.
        return Injected(file);
    }
    return FileSystem::Write(file, data, options);
}

Status FaultyFileSystem::Rename(const Path& from, const Path& to) {
    // The rule sees the destination, not the source.
    return Fails(Operation::Rename, to) ? Injected(to) : FileSystem::Rename(from, to);
}

Status FaultyFileSystem::SyncFolder(const Path& folder) {
    // Without a fault this succeeds and leaves the disk alone, for the reason given in Write.
    return Fails(Operation::SyncFolder, folder) ? Injected(folder) : Status();
}

Status FaultyFileSystem::CreateFolders(const Path& folder) {
    return Fails(Operation::CreateFolders, folder) ? Injected(folder) : FileSystem::CreateFolders(folder);
}

Status FaultyFileSystem::Remove(const Path& path) {
    return Fails(Operation::Remove, path) ? Injected(path) : FileSystem::Remove(path);
}

Result<std::vector<FileInfo>> FaultyFileSystem::List(const Path& folder) {
    return Fails(Operation::List, folder) ? Injected(folder) : FileSystem::List(folder);
}

Status FaultyFileSystem::Touch(const Path& path, UtcTime time) {
    return Fails(Operation::Touch, path) ? Injected(path) : FileSystem::Touch(path, time);
}

}  // namespace Velloran
