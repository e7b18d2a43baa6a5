#include "platform/desktop/DataFolderLock.h"

#include <climits>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace Velloran {
namespace {

/// The holder may be just starting or just ending; then it is worth trying again.
constexpr int Attempts = 40;
constexpr std::chrono::milliseconds AttemptPause(50);

bool HandOver(const Path& pipeFile, const std::string& link) {
    const FileDescriptor pipe(open(pipeFile.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    // With its terminator. Up to PIPE_BUF bytes arrive in one piece.
    return pipe && write(pipe.Get(), link.c_str(), link.size() + 1) > 0;
}

}  // namespace

Result<std::optional<DataFolderLock>> DataFolderLock::ClaimOrHandOver(const Path& folder, const std::string& link) {
    if (link.size() >= PIPE_BUF) {
        return Failure{"the link is too long"};
    }
    if (const Status created = FileSystem::Instance().CreateFolders(folder); !created) {
        return Failure{created.Error()};
    }
    FileDescriptor lock(
        access(folder.c_str(), W_OK) == 0 ? open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1);
    if (!lock) {
        return Failure{fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno))};
    }
    const Path pipeFile = folder / ".links";
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) {
            // On a file system without named pipes the game still runs; only the hand-over does not.
            mkfifo(pipeFile.c_str(), 0600);
            FileDescriptor pipe(open(pipeFile.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
            return std::optional(DataFolderLock(std::move(lock), std::move(pipe)));
        }
        if (HandOver(pipeFile, link)) {
            return std::optional<DataFolderLock>();
        }
        std::this_thread::sleep_for(AttemptPause);
    }
    return Failure{fmt::format("the data folder {} is in use by a game that does not answer", folder.string())};
}

std::vector<std::string> DataFolderLock::TakeLinks() {
    char buffer[PIPE_BUF];
    if (const ssize_t count = read(_pipe.Get(), buffer, sizeof buffer); count > 0) {
        _received.append(buffer, count);
    }
    std::vector<std::string> links;
    for (std::size_t end; (end = _received.find('\0')) != std::string::npos; _received.erase(0, end + 1)) {
        links.push_back(_received.substr(0, end));
    }
    return links;
}

}  // namespace Velloran
