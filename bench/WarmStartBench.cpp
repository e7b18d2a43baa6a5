#include <array>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "Measure.h"
#include "engine/storage/FileDescriptor.h"
#include "support/Fakes.h"

namespace Velloran::Bench {
namespace {

/// A running program whose output is read here. It is asked to quit, and waited for, when this ends.
class Program {
public:
    explicit Program(std::vector<std::string> command) {
        std::array<int, 2> ends{-1, -1};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("Cannot make a pipe");
        }
        _output = FileDescriptor(ends[0]);
        const FileDescriptor input(ends[1]);
        std::vector<char*> arguments(command.size() + 1);
        std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input.Get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, input.Get(), STDERR_FILENO);
        const int error = posix_spawnp(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            throw std::runtime_error("Cannot start " + command[0]);
        }
    }
    Program(const Program&) = delete;

    ~Program() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    /// The next line of its output for which `wanted` holds.
    std::string WaitForLine(const std::function<bool(const std::string&)>& wanted) const {
        std::string line;
        for (char letter = 0; read(_output.Get(), &letter, 1) == 1;) {
            if (letter != '\n') {
                line += letter;
            } else if (std::string whole = std::exchange(line, {}); wanted(whole)) {
                return whole;
            }
        }
        throw std::runtime_error("A program ended before its time");
    }

private:
    FileDescriptor _output;
    pid_t _process = 0;
};

/// The real program in a window, with its embedded content service, on a data folder that it has run on before: from
/// the start of the process to the ready signal.
void WarmStart(benchmark::State& state) try {
    const Program server({"Xvfb", "-displayfd", "1", "-screen", "0", "600x1200x24", "-nolisten", "tcp", "-noreset"});
    const std::string display =
        server.WaitForLine([](const std::string& line) { return !line.empty() && std::isdigit(line.front()) != 0; });
    const TemporaryFolder data;
    const Path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tintworks");
    const auto start = [&] {
        std::optional<Program> game;
        return SecondsOf([&] {
            game.emplace(std::vector<std::string>{"env", "DISPLAY=:" + display, "SDL_VIDEODRIVER=x11", program,
                                                  "--data-dir", data.Location(), "--size", "540x1080"});
            game->WaitForLine([](const std::string& line) { return line == "OnLaunchSuccess"; });
        });
    };
    start();
    MeasureAgainstLimit(state, start, 500);
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(WarmStart)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velloran::Bench
