/*
 * Gathers facts about the machine from system calls and from text files under /sys, /proc and
 * /etc, and works out where the game keeps its data. A source that cannot be read leaves an empty
 * text or a zero; only the search for a data folder reports a failure. The device id is the one
 * fact made here, and it lasts as long as its file in the data folder.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"

namespace Velloran {
namespace {

// Four random 32-bit numbers at eight hex digits each.
constexpr std::size_t UniqueIdLength = 32;

/// The value on the first line that starts with `key`, in a file of "key: value" or KEY="value" lines.
std::string ReadField(const char* file, std::string_view key) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Skips the separators after the key, so "MemAvailable:  2048 kB" gives "2048 kB". A key
        // without a value is passed over, and an empty key takes the first line that has one.
        const std::size_t start = line.find_first_not_of(" \t:=\"", key.size());
        if (line.starts_with(key) && start != std::string::npos) {
            return line.substr(start, line.find_last_not_of('"') + 1 - start);
        }
    }
    return {};
}

std::string UniqueIdIn(const Path& dataFolder) {
    const Path file = dataFolder / "DeviceId";
    // A stored id of another length counts as none and is replaced.
    if (const auto stored = FileSystem::Instance().Read(file);
        stored && *stored && (*stored)->size() == UniqueIdLength) {
        return std::string(AsText(**stored));
    }
    std::random_device random;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // After a failed write the id still serves this run, but the next run makes a new one.
    if (const Status saved = FileSystem::Instance().ReplaceAtomically(file, AsBytes(id)); !saved) {
        Log::Warning("The device id was not kept: {}", saved.Error());
    }
    return id;
}

}  // namespace

DeviceInfo ReadDeviceInfo(const Path& dataFolder) {
    utsname system{};
    uname(&system);
    struct sysinfo memory{};
    sysinfo(&memory);
    const std::string product = ReadField("/sys/class/dmi/id/product_name", "");
    return {
        .Model = product.empty() ? fmt::format("{} {}", system.sysname, system.machine) : product,
        .Name = system.nodename,
        .UniqueId = UniqueIdIn(dataFolder),
        .OperatingSystem =
            fmt::format("{} {} {}", ReadField("/etc/os-release", "PRETTY_NAME"), system.sysname, system.release),
        .ProcessorType = ReadField("/proc/cpuinfo", "model name"),
        .ProcessorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .ProcessorFrequencyMHz = std::atoi(ReadField("/proc/cpuinfo", "cpu MHz").c_str()),
        .MemoryMegabytes = static_cast<int>(memory.totalram * memory.mem_unit >> 20),
    };
}

int ReadAvailableMegabytes() {
    if (const std::string kilobytes = ReadField("/proc/meminfo", "MemAvailable"); !kilobytes.empty()) {
        // The conversion stops before the unit, and the shift turns kilobytes into megabytes:
        // "2048000 kB" gives 2000.
        return static_cast<int>(std::atoll(kilobytes.c_str()) >> 10);
    }
    // Free memory leaves out the caches that the kernel could reclaim, so this fallback tends to
    // read lower.
    struct sysinfo memory{};
    sysinfo(&memory);
    return static_cast<int>(memory.freeram * memory.mem_unit >> 20);
}

Result<Path> DefaultDataFolder() {
    // A relative path here is ignored, as the XDG rules ask.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return Path(dataHome) / "tintworks";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return Path(home) / ".local/share/tintworks";
    }
    return Failure{"neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir"};
}

}  // namespace Velloran
