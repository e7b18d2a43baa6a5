#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/PainterDriver.h"

namespace Velloran {

/// What the random player found wrong.
class ChaosFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player who does whatever a generator seeded with `seed` picks: taps, drags, pinches, the back key, pauses, low
/// memory, links, network faults, ad outcomes, day changes and restarts. After every step it checks that no saved fill
/// was lost other than by the player's own restart or delete, and every few steps that the library can be reached
/// again. The same seed plays the same steps.
class ChaosPlayer {
public:
    ChaosPlayer(GameHarness& game, std::uint64_t seed);

    /// Launches the game, then plays that many steps. Throws `ChaosFault`, or what the game threw, at the first fault.
    void Play(int steps);

    /// One line per step taken so far, the last one being the step that failed, if any.
    const std::vector<std::string>& Steps() const { return _steps; }
    struct Effort {
        int Count = 0;
        double Seconds = 0;
    };
    /// How often each kind of step was taken, and how long those took.
    const std::map<std::string, Effort>& Tally() const { return _tally; }

private:
    void Launch();
    void TakeStep();

    void TapSomethingTappable();
    /// Taps one button after another without waiting for what each brings.
    void TapInAHurry();
    void TapAnywhere();
    void PaintSome();
    void DragOrFling();
    void PinchOrWheel();
    void PressBack();
    void Wait();
    void PauseAndResume();
    void RunShortOfMemory();
    void FollowLink();
    void BreakTheNetwork();
    void ChangeTheAds();
    void NextDay();
    void RestartTheGame();

    /// Relaunches, as a player does, when the game has quit.
    void RelaunchIfQuit();
    /// Throws unless back keys and close buttons bring the library back within a few tries.
    void CheckLibraryReachable();
    bool LibraryIsShown() const;
    /// Throws when the works file lost fills that no restart or delete of the player accounts for.
    void CheckSavedFills();
    void NoteRestartsAndDeletes();
    /// Throws at an error in the log that is not one that network faults or made-up links bring about.
    void CheckErrors();
    bool IsExplained(const std::string& error) const;

    Vec2 RandomPoint();
    int Below(int count);
    double Between(double low, double high);
    bool Chance(double probability);
    void Note(std::string what);
    [[noreturn]] void Fail(const std::string& what) const;

    GameHarness& _game;
    PainterDriver _painter;
    std::mt19937_64 _random;
    std::vector<std::string> _steps;
    std::map<std::string, Effort> _tally;
    std::string _currentKind;
    /// Counted from 1; 0 is the launch.
    int _step = 0;
    int _stepsToNextReachCheck = 0;

    Path _worksFile;
    /// The fills on the disk, per picture, at the last check.
    std::map<std::string, std::vector<int>> _saved;
    /// Pictures that the player restarted or deleted since their fills were last seen to go.
    std::set<std::string> _resetting;
    /// The game was launched again since the last check.
    bool _relaunched = false;
    std::size_t _eventsSeen = 0;
    std::size_t _errorsSeen = 0;
    /// The service has given answers of the player's own.
    bool _answersGarbled = false;
};

}  // namespace Velloran
