/*
 * Times two costs of the content service: starting and stopping it, and making the package of one
 * picture. The packaging runs take their time by hand through `MeasureAgainstLimit`, which also
 * reports their median beside a limit.
 */
#include "Measure.h"
#include "content_service/ContentService.h"
#include "pictures/Collection.h"

namespace Velloran::Content {
namespace {

void ContentServiceStartAndStop(benchmark::State& state) {
    for (auto _ : state) {
        // Destroyed at the end of each iteration, so the time includes the shutdown.
        const ContentService service({});
    }
}
BENCHMARK(ContentServiceStartAndStop)->Unit(benchmark::kMillisecond)->UseRealTime();

void ContentPackage(benchmark::State& state, const char* uuid) {
    const AssetStore uncached({}, "key");
    const auto make = [&] { benchmark::DoNotOptimize(uncached.Package(Pictures::FindPicture(uuid).value())); };
    // `SecondsOf` gives seconds while the limit is in milliseconds: 3000 allows a median of three
    // seconds.
    Bench::MeasureAgainstLimit(state, [&] { return Bench::SecondsOf(make); }, 3000);
}
BENCHMARK_CAPTURE(ContentPackage, Shaded, "forest-fox")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ContentPackage, Intricate, "balloon-mosaic")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Fewer areas, but the slowest of all to make.
BENCHMARK_CAPTURE(ContentPackage, Slowest, "grand-mandala")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velloran::Content
