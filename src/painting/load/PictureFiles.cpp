/*
 * Derives the paths of a picture's files from its uuid, tests whether they are there, fills them
 * from a zip package held in memory and deletes them. The order of the work turns on the meta
 * file: it is removed first, both before unpacking and when deleting, and written last. A
 * half-done set therefore has no meta file, and `CheckComplete` refuses it.
 */
#include "painting/load/PictureFiles.h"

#include <memory>
#include <ranges>

#include <fmt/format.h>
#include <zip.h>

#include "app/state/ConfigModel.h"
#include "app/util/FileUtil.h"
#include "app/util/ValueText.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads straight from `package` without a copy, so those bytes must outlive it.
Result<Archive> OpenArchive(ByteView package) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorOwner(&error, zip_error_fini);
    zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    if (!archive) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        return Failure{zip_error_strerror(&error)};
    }
    return archive;
}

/// Holds nothing when the archive has no such entry.
Result<std::optional<Bytes>> ReadEntry(zip_t* archive, const std::string& name, const std::string& password) {
    zip_stat_t entry;
    if (zip_stat(archive, name.c_str(), 0, &entry) != 0) {
        return std::optional<Bytes>();
    }
    // Asked before the buffer is allocated, so the limit also bounds the memory taken. An entry of
    // exactly 33554432 bytes still passes.
    if (entry.size > PictureFiles::SizeLimit) {
        return Failure{name + " is too large"};
    }
    // Opening an entry of a method that the library lacks fails too, but leaks what it had built.
    if (!zip_encryption_method_supported(entry.encryption_method, 0) ||
        !zip_compression_method_supported(entry.comp_method, 0)) {
        return Failure{name + " is packed in a way that cannot be read"};
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index_encrypted(archive, entry.index, 0, password.c_str()), zip_fclose);
    if (!file) {
        return Failure{zip_strerror(archive)};
    }
    Bytes content(entry.size);
    // Reading past the end is what makes the library compare the checksum.
    char beyond = 0;
    // For an entry of 1000 bytes the first read must give 1000 and the second 0. A second result
    // of 1 would mean more data than stated, and -1 an error such as a wrong checksum.
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        return Failure{fmt::format("{} is damaged: {}", name, zip_file_strerror(file.get()))};
    }
    return std::optional(std::move(content));
}

Status Extract(ByteView package, const std::string& password, const PictureFiles& files) {
    const Result<Archive> archive = OpenArchive(package);
    if (!archive) {
        return Failure{archive.Error()};
    }
    if (Status removed = UtilFile::DeleteFile(files.Meta); !removed) {
        return removed;
    }
    for (const Path& file : files.Needed()) {
        // The entry is looked up by the name of our own target path, so names in the archive never
        // decide where something is written.
        const auto content = ReadEntry(archive->get(), file.filename().string(), password);
        if (!content) {
            return Failure{content.Error()};
        }
        // When the package has no such entry, the file of an earlier unpacking goes, as it would
        // otherwise count as part of this one.
        if (Status stored = *content ? UtilFile::WriteFile(file, **content) : UtilFile::DeleteFile(file); !stored) {
            return stored;
        }
    }
    return {};
}

}  // namespace

std::optional<PictureFiles> PictureFiles::Of(const LevelData& level) {
    const std::string& uuid = level.LevelUuid;
    // An empty uuid would give the cache folder itself, and the test for a leading dot covers `.`
    // and `..`. The explicit length of 3 keeps the zero character in the set; a plain literal
    // would end before it.
    if (uuid.empty() || uuid.starts_with('.') || uuid.find_first_of(std::string_view("/\\\0", 3)) != uuid.npos) {
        return std::nullopt;
    }
    const Path folder = ConfigModel::CachePath() / uuid;
    return PictureFiles{.Folder = folder,
                        .Meta = folder / "detail.json",
                        .Outline = folder / (uuid + "_origin"),
                        .Stencil = folder / (uuid + "_region"),
                        .Colored = level.LevelColor == LevelColorType::Color ? folder / (uuid + "_colored") : Path(),
                        .Temporary = folder / (uuid + "_pathZip")};
}

std::vector<Path> PictureFiles::Needed() const {
    std::vector needed{Outline, Stencil, Colored, Meta};
    std::erase(needed, Path());
    return needed;
}

// Tests presence only. Damaged content shows when the files are decoded or parsed, and `LoadLevel`
// then deletes them.
Status PictureFiles::CheckComplete() const {
    const bool meta = FileUtil::IsFileExist(Meta);
    const bool outline = FileUtil::IsFileExist(Outline);
    const bool stencil = FileUtil::IsFileExist(Stencil);
    if (!meta || !outline || !stencil) {
        return Failure{fmt::format("file not complete {} {} {}", BoolText(meta), BoolText(outline), BoolText(stencil))};
    }
    if (!Colored.empty() && !FileUtil::IsFileExist(Colored)) {
        return Failure{"Color file not complete"};
    }
    return {};
}

// Both run in the folder's lane, so that an abandoned load cannot cross a newer one.

Task<Status> ExtractPackage(Bytes package, std::string password, PictureFiles files) {
    // The parameters end when this function returns its task, so the closure has to own the
    // package and the password until the lane gets to them.
    return RunInOrder(files.Folder.string(), [package = std::move(package), password = std::move(password), files] {
        return Extract(package, password, files);
    });
}

Task<> DeleteLocalZipFiles(PictureFiles files) {
    return RunInOrder(files.Folder.string(), [files] {
        const std::vector<Path> needed = files.Needed();
        for (const Path& file : std::views::reverse(needed)) {
            if (const Status deleted = UtilFile::DeleteFile(file); !deleted) {
                Log::Error("{}", deleted.Error());
            }
        }
    });
}

}  // namespace Velloran
