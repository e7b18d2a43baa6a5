/*
 * Runs one of three jobs from the command line: writing contact sheets, writing first-run data, or
 * serving until a signal comes. `Run` parses the options and finishes a sheet before it reads the
 * settings, so sheets need no keys; the other two jobs share the options built from settings and
 * arguments. Exceptions from any job reach `main`, which prints them and returns 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content_service/ContentService.h"
#include "content_service/Files.h"
#include "content_service/SeedData.h"
#include "pictures/Collection.h"
#include "pictures/ContactSheet.h"
#include "pictures/packing/Formats.h"

namespace {

using namespace Velloran;
using namespace Velloran::Content;

// With exceptions turned off, the parser returns a discarded value for bad text, which is no
// object. A missing file, invalid JSON and a JSON array therefore all end in the same error.
Json ReadJsonObject(const std::filesystem::path& path) {
    Json json = Json::parse(ReadFile(path).value_or(""), nullptr, false);
    if (!json.is_object()) {
        throw std::runtime_error("Cannot read a JSON object from " + path.string());
    }
    return json;
}

void Serve(const ServiceOptions& options) {
    // Blocked before any thread starts, so that only `sigwait` receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask. Unblocked, either signal would end the process by default
    // before the service's destructor could stop the server and remove the certificate file.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Once constructed, the service has its port and its certificate file, so the lines printed
    // below are final even with port 0.
    const ContentService service(options);
    fmt::print("content_url: {}\n", service.BaseUrl());
    if (options.UseTls) {
        fmt::print("ca_file: {}\n", service.CaFile().string());
    }
    if (!service.ConnectTo().empty()) {
        fmt::print("connect_to: {}\n", service.ConnectTo());
    }
    // Output to a pipe is buffered, and `sigwait` blocks; without the flush, a program that waits
    // for these lines would not see them.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

/// Each name is a subject or a uuid.
std::vector<Pictures::Picture> Select(const std::vector<std::string>& names) {
    std::vector<Pictures::Picture> pictures;
    for (const std::string& name : names) {
        // Subjects are tried first, so a name that is both means the subject. Order and repeats
        // are kept: a subject followed by the uuid of one of its pictures yields that picture
        // twice.
        const auto subject = std::ranges::find(Pictures::Subjects(), name, &Pictures::Subject::Name);
        if (subject != Pictures::Subjects().end()) {
            pictures.insert(pictures.end(), subject->Pictures.begin(), subject->Pictures.end());
        } else if (const auto picture = Pictures::FindPicture(name)) {
            pictures.push_back(*picture);
        } else {
            throw std::runtime_error("No subject or picture is called " + name);
        }
    }
    return pictures;
}

void WriteSheets(const Pictures::ContactSheet& sheet, const std::filesystem::path& folder) {
    WriteFile(folder / "line-art.webp", Pictures::EncodeLosslessWebp(sheet.LineArt));
    WriteFile(folder / "finished.webp", Pictures::EncodeLosslessWebp(sheet.Finished));
    fmt::print("{}\n", fmt::join(sheet.Notes, "\n"));
}

int Run(int argc, char** argv) {
    ServiceOptions options{.UseTls = false, .Port = 8640, .HostName = ""};
    std::string settingsFile =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources/Config/deployment.json";
    std::string homeConfigFile, today, cacheFolder, outputFolder;
    std::vector<std::string> names;
    int columns = 6;
    int tileSize = 256;

    CLI::App app("Serves the pictures of Tintworks until it is interrupted.");
    // Lets the general options follow a subcommand, as in "seed out --cache-dir cache".
    // Subcommands inherit this when they are added, so it must come before them.
    app.fallthrough();
    app.add_option("--settings", settingsFile, "JSON file with sign_key and package_key");
    app.add_option("--home-config", homeConfigFile, "JSON file with the home configuration");
    app.add_option("--today", today, "Date of the newest daily picture, as YYYY-MM-DD");
    app.add_option("--cache-dir", cacheFolder, "Folder that keeps thumbnails and packages");
    app.add_option("--address", options.Address, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.Port, "Port to listen on; 0 for any")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--host-name", options.HostName,
                   "Host name in the addresses handed out, in place of address and port");
    app.add_flag("--tls", options.UseTls, "Speak HTTPS with a fresh certificate");
    CLI::App* seed = app.add_subcommand("seed", "Write the game's first-run data");
    seed->add_option("folder", outputFolder)->required();
    CLI::App* sheet = app.add_subcommand("sheet", "Write contact sheets, as line art and finished");
    sheet->add_option("folder", outputFolder)->required();
    sheet->add_option("names", names, "Subjects and uuids")->required();
    sheet->add_option("--columns", columns)->check(CLI::Range(1, 16));
    sheet->add_option("--tile", tileSize, "Pixels per picture")->check(CLI::IsMember({128, 256, 512, 1024, 2048}));
    // Returns from `Run` with CLI11's exit code on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);

    if (*sheet) {
        WriteSheets(Pictures::MakeContactSheet(Select(names), columns, tileSize), outputFolder);
        return 0;
    }
    const Json settings = ReadJsonObject(settingsFile);
    // A missing key or a value that is not a string throws here, before anything is served or
    // written.
    options.SignKey = settings.at("sign_key");
    options.PackageKey = settings.at("package_key");
    options.CacheFolder = cacheFolder;
    options.Today = Pictures::ParseDay(today);
    // Only text that was given and is not a date is refused; without the option `today` is empty.
    if (!today.empty() && !options.Today) {
        throw std::runtime_error("Not a date: " + today);
    }
    // Without the option, the configuration built into the service stays.
    if (!homeConfigFile.empty()) {
        options.HomeConfig = ReadJsonObject(homeConfigFile);
    }
    if (*seed) {
        WriteSeedData(options, outputFolder);
    } else {
        Serve(options);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
