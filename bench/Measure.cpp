/*
 * Supplies the clocks, the loops and the reporting that the benchmarks share. A loop runs its
 * trial once per iteration, hands the seconds to the library as manual time, and reports the
 * median through `ReportAtMost`, which stores a figure and its target as a pair of counters.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "engine/ui/Canvas.h"

namespace Velloran::Bench {
namespace {

// Takes a copy because `nth_element` reorders it. An even number of samples gives the upper of the
// middle two: of four, the third smallest. With no samples `middle` is the end, so it is not read.
double Median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return samples.empty() ? 0 : *middle;
}

// Processor time of the calling thread, so sleeping or waiting for other threads adds nothing.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void ReportAtMost(benchmark::State& state, const std::string& figure, double value, double target) {
    state.counters[figure] = value;
    state.counters[figure + TargetSuffix] = target;
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ThreadSecondsOf(const std::function<void()>& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

void MeasureAgainstLimit(benchmark::State& state, const Trial& trial, double mostMilliseconds) {
    std::vector<double> trials;
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(trials.emplace_back(trial()));
    }
    ReportAtMost(state, "ms", Median(trials) * 1000, mostMilliseconds);
}

void MeasureAgainstFloor(benchmark::State& state, const Trial& trial, const Trial& floor, double mostRatio) {
    std::vector<double> trials;
    std::vector<double> floors;
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(trials.emplace_back(trial()));
        // Left out of the iteration time, and so seen only in `floor_ms` and the ratio.
        floors.push_back(floor());
    }
    state.counters["floor_ms"] = Median(floors) * 1000;
    ReportAtMost(state, "ratio", Median(trials) / Median(floors), mostRatio);
}

void FinishRasterising(RenderTarget target) {
    // Reading back even one pixel needs the finished image, so the call cannot return before the
    // drawing is done.
    GraphicsDevice::Instance().ReadPixels(target, PixelRect{0, 0, 1, 1});
}

void DrawFrame() {
    Canvas::DrawAll();
    FinishRasterising();
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size, in pages: 25,600 resident pages of
    // 4,096 bytes make 100 megabytes.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace Velloran::Bench
