#include <chrono>
#include <cstdlib>
#include <iostream>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "support/ChaosPlayer.h"

// The sanitizers' runtimes offer this; without them it is missing.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace Velloran {
namespace {

/// The environment's number, or the default.
long long FromEnvironment(const char* name, long long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoll(value) : otherwise;
}

/// The player of the seed being played, for a sanitizer that ends the process.
const ChaosPlayer* Playing = nullptr;

void PrintSteps(const ChaosPlayer& player) {
    std::cerr << "Steps:\n" << fmt::format("{}", fmt::join(player.Steps(), "\n")) << '\n';
}

/// Plays TINTWORKS_CHAOS_SEEDS seeds from TINTWORKS_CHAOS_SEED on, each for TINTWORKS_CHAOS_STEPS steps, and stops at
/// the first seed that fails, printing its steps. With TINTWORKS_CHAOS_TRACE set, prints every seed's steps.
TEST(ChaosJourney, ARandomPlayerNeitherBreaksTheGameNorLosesASavedFill) {
    const long long first = FromEnvironment("TINTWORKS_CHAOS_SEED", 1);
    const long long seeds = FromEnvironment("TINTWORKS_CHAOS_SEEDS", 3);
    const int steps = static_cast<int>(FromEnvironment("TINTWORKS_CHAOS_STEPS", 120));
    const bool trace = FromEnvironment("TINTWORKS_CHAOS_TRACE", 0) != 0;
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback([] {
            if (Playing) {
                std::cerr << "The sanitizer stopped the chaos player at:\n";
                PrintSteps(*Playing);
            }
        });
    }
    std::map<std::string, ChaosPlayer::Effort> tally;
    for (long long seed = first; seed < first + seeds; ++seed) {
        const auto began = std::chrono::steady_clock::now();
        std::cerr << fmt::format("Chaos seed {}, {} steps\n", seed, steps) << std::flush;
        GameHarness game;
        ChaosPlayer player(game, static_cast<std::uint64_t>(seed));
        Playing = &player;
        std::string fault;
        try {
            player.Play(steps);
        } catch (const std::exception& thrown) {
            fault = thrown.what();
        }
        Playing = nullptr;
        for (const auto& [kind, effort] : player.Tally()) {
            tally[kind].Count += effort.Count;
            tally[kind].Seconds += effort.Seconds;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!fault.empty() || testing::Test::HasFailure()) {
            ADD_FAILURE() << fmt::format(
                "Chaos seed {} failed after {:.1f} s: {}\nReplay it with TINTWORKS_CHAOS_SEED={} "
                "TINTWORKS_CHAOS_SEEDS=1 TINTWORKS_CHAOS_STEPS={}",
                seed, seconds, fault.empty() ? "see above" : fault, seed, steps);
            PrintSteps(player);
            return;
        }
        if (trace) {
            PrintSteps(player);
        }
        std::cerr << fmt::format("Chaos seed {} passed in {:.1f} s\n", seed, seconds);
    }
    std::cerr << "Steps taken, and the seconds they took:\n";
    for (const auto& [kind, effort] : tally) {
        std::cerr << fmt::format("  {:<20} {:>7} {:>9.1f}\n", kind, effort.Count, effort.Seconds);
    }
}

}  // namespace
}  // namespace Velloran
