/*
 * Works through a queue of downloads whose front entry is the running one. DownloadCurrent sends
 * the request, Store passes arriving blocks to WriteBlock, and PutInPlace checks the temporary
 * file and renames it. This file work goes through RunInOrder under the temporary path, so blocks
 * are written as they arrived and the rename comes after the last of them. WorkOffQueue then
 * reports the outcome and removes the entry.
 */
#include "catalogue/network/DownloadMgr.h"

#include "app/state/AppModel.h"
#include "app/util/FileUtil.h"
#include "app/util/UtilLog.h"
#include "catalogue/network/NetworkSystem.h"
#include "catalogue/network/UtilFW.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

constexpr int PartialContent = 206;
constexpr int RangeNotSatisfiable = 416;

Task<> WriteBlock(Path file, Bytes block, bool append) {
    const Status written = co_await RunInOrder(file, [file, block = std::move(block), append] {
        const Status folder = UtilFile::CheckDir(file);
        return folder ? FileSystem::Instance().Write(file, block, {.Append = append}) : folder;
    });
    // Store does not await this task, so a failed write is just logged. Lost bytes show up later
    // as a wrong size in PutInPlace, provided the server announced one.
    if (!written) {
        UtilLog::LogError("ParseContent error: " + written.Error());
    }
}

/// Makes the temporary file the destination, if it is whole. Either way it is gone afterwards.
Status PutInPlace(const Path& temporary, const Path& destination, std::int64_t announcedSize) {
    FileSystem& files = FileSystem::Instance();
    const std::int64_t size = UtilFile::GetFileSize(temporary);
    // An announced size of 0 means unknown and skips the comparison. The empty synced write
    // flushes the file before the rename, so that the destination does not name data still waiting
    // for the disk. With 900 of 1000 bytes the status is a failure, and the next download starts
    // from nothing.
    Status status = announcedSize == 0 || size == announcedSize
                        ? files.Write(temporary, {}, {.Append = true, .Sync = true})
                        : Failure{fmt::format("Received {} bytes instead of {}", size, announcedSize)};
    if (status) {
        status = files.Rename(temporary, destination);
    }
    (void)files.Remove(temporary);
    return status;
}

}  // namespace

void DownloadMgr::Download(std::string url, Path filePath, DataDownloadInfo::Callback callback) {
    _downloadQueue.push_back(
        {.url = std::move(url), .FilePath = std::move(filePath), .OnFinishCallback = std::move(callback)});
    // The running entry stays in the queue until its callback has returned, so a size of 1 means
    // that nothing was running. A Download made from a callback is picked up by the loop already
    // under way.
    if (_downloadQueue.size() == 1) {
        WorkOffQueue();
    }
}

Task<DataHttpInfo> DownloadMgr::DownloadAsync(std::string url, Path localFilePath) {
    if (!UtilFile::IsExit(localFilePath)) {
        const TaskSource<Status> ended;
        Download(std::move(url), localFilePath, [ended](const DataDownloadInfo& info) {
            ended.Complete(info.status == eDownloadStatus::success ? Status() : Failure{info.error});
        });
        if (const Status outcome = co_await ended.GetTask(); !outcome) {
            co_return {.Error = outcome.Error()};
        }
    }
    std::optional<Bytes> bytes = co_await UtilFile::AsyncReadFile(localFilePath);
    const std::string error = bytes ? "" : "Cannot read " + localFilePath.string();
    co_return {std::move(bytes), error};
}

void DownloadMgr::Abort() {
    if (const auto request = std::exchange(_request, std::nullopt)) {
        request->Abort();
    }
}

Task<> DownloadMgr::WorkOffQueue() {
    while (!_downloadQueue.empty()) {
        const Status outcome = co_await DownloadCurrent();
        DataDownloadInfo& info = _downloadQueue.front();
        info.status = outcome ? eDownloadStatus::success : eDownloadStatus::fail;
        info.error = outcome.Error();
        if (info.OnFinishCallback) {
            Log::Guard([&info] { info.OnFinishCallback(info); });
        }
        _downloadQueue.pop_front();
    }
}

Task<Status> DownloadMgr::DownloadCurrent() {
    // The reference stays valid across the waits: adding at the back of a deque moves no element,
    // and the entry is removed only after this ends.
    DataDownloadInfo& info = _downloadQueue.front();
    const Path temporary = info.TempFilePath();
    info.localFileSize = UtilFile::GetFileSize(temporary);
    HttpRequest request{.Url = info.url, .BodyLimit = NetworkSystem::PackageLimit};
    if (info.localFileSize > 0) {
        const std::string range = fmt::format(" bytes={}-", info.localFileSize);
        request.Headers = {{"Range", range}, {"Content-Range", range}};
    }

    _storing = false;
    _request = HttpClient::Instance().Send(request, [this](const HttpResponse& block) { Store(block); });
    const HttpOutcome outcome = co_await _request->Outcome;
    _request.reset();
    const std::optional<HttpResponse>& response = outcome.Response;
    if (response && AppModel::DebugMode()) {
        Log::Info("{}\n{}\n{}", info.url, UtilFW::LogHttpHeaders(request.Headers),
                  UtilFW::LogHttpHeaders(response->Headers));
    }

    if (!response || response->StatusCode / 100 != 2) {
        // A temporary file that reaches past the server's would be refused for ever. Otherwise this only waits for
        // the last blocks, so that the next download sees the file's true size.
        const bool useless = response && response->StatusCode == RangeNotSatisfiable;
        co_await RunInOrder(temporary, [=] { (void)(useless ? FileSystem::Instance().Remove(temporary) : Status()); });
        co_return Failure{UtilFW::GetHttpClientErrorMessage(outcome)};
    }
    // No block may have come, as with an empty body; the response itself is then stored, so that
    // the temporary file is still written.
    if (!_storing) {
        Store(*response);
    }
    // Suppose 400 of 1000 bytes were there: a 206 has a Content-Length of 600, for the part alone,
    // and names 1000 in Content-Range. The whole size is tried first because PutInPlace compares
    // it with the complete file.
    const std::int64_t wholeSize = UtilFW::ToHeaderRangeServerFileSize(*response);
    info.serverNeedDownloadSize = wholeSize > 0 ? wholeSize : UtilFW::ToHeaderValue(*response, "Content-Length");
    co_return co_await RunInOrder(temporary, [temporary, file = info.FilePath, size = info.serverNeedDownloadSize] {
        return PutInPlace(temporary, file, size);
    });
}

// The first block of a 200 replaces the temporary file and later ones are appended; those of a 206
// are all appended. Bodies of failed responses are dropped, or an error page would end up in the
// file.
void DownloadMgr::Store(const HttpResponse& block) {
    if (block.IsSuccess()) {
        // A server that ignores the range sends the file from its start.
        const bool append = std::exchange(_storing, true) || block.StatusCode == PartialContent;
        WriteBlock(_downloadQueue.front().TempFilePath(), block.Body, append);
    }
}

}  // namespace Velloran
