/*
 * Turns the command line into a running game and its exit code. Control goes from `main` through
 * `Play` to `RunGame`, and a failure comes back as a `Status` or an exception, which `main` prints
 * to stderr. The order in `Play` matters: the data folder is claimed before a window opens, and
 * the services that depend on the folder follow. They are shared through the `Registry`, which
 * `main` shuts down after a failed start as well.
 */
#include <csignal>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "LocalContent.h"
#include "app/Game.h"
#include "engine/FrameLoop.h"
#include "engine/core/Deployment.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/Artwork.h"
#include "engine/window/Window.h"
#include "platform/Product.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopServices.h"

namespace Velloran {
namespace {

constexpr int SmallestSide = 200;
constexpr int LargestSide = 8192;
constexpr int IconSide = 128;

struct Options {
    std::optional<Path> DataFolder;
    std::optional<Vec2i> Size;
    std::optional<Path> ConfigFile;
    std::string Link;
};

Vec2i ParseSize(const std::string& text) {
    Vec2i size{};
    char rest = 0;
    // The `%c` catches trailing text: `540x1080` converts two fields and passes, `540x1080px`
    // converts three and is refused. Five digits a side keep the numbers within an `int`. A side
    // out of range is changed by the clamp, so `100x1080` differs from its clamped `200x1080` and
    // is refused too.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        size != glm::clamp(size, SmallestSide, LargestSide)) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH with sides from {} to {}, such as 540x1080",
                                                         SmallestSide, LargestSide));
    }
    return size;
}

void DeclareOptions(CLI::App& command, Options& options) {
    command.set_version_flag("--version", fmt::format("{} {}", ProductName, ProductVersion));
    command.add_option("--data-dir", options.DataFolder, "Where works, settings and the cache are kept")
        ->type_name("DIR");
    // `ParseSize` throws from within the parse, so a bad size ends in `main`'s handler before
    // `Play` has started anything.
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.Size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    command.add_option("--config", options.ConfigFile, "JSON file that overrides deployment settings")
        ->type_name("FILE");
    command.add_option("LINK", options.Link, "A link to open, such as com.tintworks://open?type=page&id=daily");
}

Status ProvideSettings(const Options& options) {
    Result<Deployment> settings = Deployment::LoadShipped();
    if (!settings) {
        return Failure{settings.Error()};
    }
    Deployment& provided = Registry::Provide(std::make_shared<Deployment>(std::move(*settings)));
    // The override changes the instance that the registry already holds, so later readers of
    // `Deployment::Instance()` see the merged settings.
    return options.ConfigFile ? provided.OverrideFromFile(*options.ConfigFile) : Status();
}

void ProvideContent(const Path& dataFolder) {
    if (const Deployment& settings = Deployment::Instance(); settings.Text("content_url").empty()) {
        UseLocalContent(
            Registry::Provide<Content::ContentService>(StartLocalContent(settings, dataFolder / "Content")));
    }
}

void RunGame(Window& window, DataFolderLock& lock) {
    window.SetIcon(Artwork::Instance().Rasterize("AppIcon", Vec2i(IconSide)));
    StartGame();
    window.Run([&] {
        for (const std::string& link : lock.TakeLinks()) {
            window.Raise();
            // An empty link still raises the window; it just opens nothing.
            if (!link.empty()) {
                Log::Guard([&link] { Application::Instance().ActivateLink(link); });
            }
        }
    });
}

Status Play(const Options& options) {
    Registry::Provide<Clock>(std::make_shared<SystemClock>());
    if (Status settings = ProvideSettings(options); !settings) {
        return settings;
    }
    const Result<Path> folder = options.DataFolder ? Result<Path>(*options.DataFolder) : DefaultDataFolder();
    if (!folder) {
        return Failure{folder.Error()};
    }
    auto lock = DataFolderLock::ClaimOrHandOver(*folder, options.Link);
    if (!lock) {
        return Failure{lock.Error()};
    }
    // A claim has three outcomes: an error, a lock, or success with a null lock when another
    // process has the folder. The last ends this run with the success code.
    if (!*lock) {
        fmt::print("{} is already running on {}.\n", ProductName, folder->string());
        return {};
    }
    const auto window = Window::Open(ProductName, options.Size);
    if (!window) {
        return Failure{window.Error()};
    }

    // `canonical` throws when the folder does not exist. The `try` below has not begun yet, so
    // such an exception goes straight to `main`.
    DescribeApplication(std::filesystem::canonical(*folder), options.Link);
    Registry::Provide(std::make_shared<Random>(std::random_device()()));
    Registry::Provide(std::make_shared<DeviceInfo>(ReadDeviceInfo(*folder)));
    ProvideDesktopServices();
    ProvideContent(*folder);

    // Whatever goes wrong, the saves finish while the window and the lock are still held.
    Status outcome;
    try {
        RunGame(**window, **lock);
    } catch (const std::exception& exception) {
        outcome = Failure{exception.what()};
    }
    FrameLoop::Quit();
    return outcome;
}

}  // namespace
}  // namespace Velloran

int main(int argc, char** argv) {
    using namespace Velloran;
    // With the signal ignored, writing to a closed pipe or socket gives an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    CLI::App command("A colour-by-number painting game.", "tintworks");
    Options options;
    DeclareOptions(command, options);
    Status outcome;
    try {
        command.parse(argc, argv);
        outcome = Play(options);
    } catch (const CLI::Success& helpOrVersion) {
        // `CLI::Success` is itself a `std::exception`, so its handler has to come first, or
        // `--help` would be reported as an error. `outcome` keeps its successful default here.
        command.exit(helpOrVersion);
    } catch (const std::exception& exception) {
        outcome = Failure{exception.what()};
    }
    Registry::Shutdown();
    if (!outcome) {
        fmt::print(stderr, "tintworks: {}\n", outcome.Error());
    }
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}
