#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "catalogue/network/HttpMgr.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

enum class eDownloadStatus { none, success, fail };

/// One download of `DownloadMgr`.
struct DataDownloadInfo {
    using Callback = std::function<void(const DataDownloadInfo&)>;

    eDownloadStatus status = eDownloadStatus::none;
    std::string error;
    std::string url;
    Path FilePath;
    /// The size of the whole file as the server announced it; 0 when it did not.
    std::int64_t serverNeedDownloadSize = 0;
    /// The temporary file's size when the request started.
    std::int64_t localFileSize = 0;
    Callback OnFinishCallback;

    Path TempFilePath() const { return FilePath.string() + "_Temp"; }
};

/// Downloads whole files into place, one at a time. Each first fills a temporary file beside its destination, from
/// which a later download of the same destination goes on. A singleton. Main thread only.
class DownloadMgr : public QSingleton<DownloadMgr> {
public:
    void Download(std::string url, Path filePath, DataDownloadInfo::Callback callback);

    /// The file's bytes; it is downloaded first when it does not exist.
    Task<DataHttpInfo> DownloadAsync(std::string url, Path localFilePath);

    /// Fails the running download, if any. Those in the queue go on.
    void Abort();

private:
    Task<> WorkOffQueue();
    Task<Status> DownloadCurrent();
    void Store(const HttpResponse& block);

    /// The first one is running.
    std::deque<DataDownloadInfo> _downloadQueue;
    std::optional<HttpTransfer> _request;
    /// Whether the running response has put anything into the temporary file yet.
    bool _storing = false;
};

}  // namespace Velloran
