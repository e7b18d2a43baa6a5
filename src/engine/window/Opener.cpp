#include "engine/window/Opener.h"

#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/async/Waits.h"

namespace Velloran {
namespace {

constexpr int PollMilliseconds = 100;
/// An opener that finds no program says so at once. One that is still running is waiting for the viewer it started.
constexpr int PatienceMilliseconds = 2000;

Task<bool> ExitsWell(pid_t process) {
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(process, &status, WNOHANG)) == 0) {
        co_await Delay(PollMilliseconds);
    }
    co_return ended == process&& WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// SDL's own opener reports success even when there is no such program.
Task<bool> OpenWithDesktop(std::filesystem::path file) {
    std::string program = "xdg-open";
    std::string argument = std::filesystem::absolute(file);
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        co_return false;
    }
    const Task<bool> exit = ExitsWell(process);
    co_await WhenAny({WithoutResult(exit), Delay(PatienceMilliseconds)});
    co_return !exit.IsCompleted() || co_await exit;
}

}  // namespace Velloran
