#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/gfx/GraphicsDevice.h"

// What the benchmarks share.
namespace Velloran::Bench {

/// A counter with this after its name holds the target of the counter without it.
constexpr char TargetSuffix[] = "_target";

/// Reports a figure with the most that it may be. The run ends with a table of these.
void ReportAtMost(benchmark::State& state, const std::string& figure, double value, double target);

double SecondsOf(const std::function<void()>& work);
/// Only the time for which this thread ran.
double ThreadSecondsOf(const std::function<void()>& work);

/// Runs once, and gives the seconds that count.
using Trial = std::function<double()>;

// These are the loop of a benchmark with manual time.

/// Reports the median as `ms`.
void MeasureAgainstLimit(benchmark::State& state, const Trial& trial, double mostMilliseconds);
/// Runs the two by turns, so that both meet the same machine, and reports the `ratio` of their medians.
void MeasureAgainstFloor(benchmark::State& state, const Trial& trial, const Trial& floor, double mostRatio);

/// Waits for what was drawn into `target`.
void FinishRasterising(RenderTarget target = GraphicsDevice::Instance().BackBuffer());
/// Draws the screen, to the end of rasterising.
void DrawFrame();

/// Of this process.
double ResidentMegabytes();

}  // namespace Velloran::Bench
