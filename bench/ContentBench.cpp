#include <benchmark/benchmark.h>

#include "content_service/ContentService.h"
#include "pictures/Collection.h"

namespace Velloran::Content {
namespace {

void ContentServiceStartAndStop(benchmark::State& state) {
    for (auto _ : state) {
        const ContentService service({});
    }
}
BENCHMARK(ContentServiceStartAndStop)->Unit(benchmark::kMillisecond)->UseRealTime();

void ContentPackage(benchmark::State& state, const char* uuid) {
    const AssetStore uncached({}, "key");
    for (auto _ : state) {
        benchmark::DoNotOptimize(uncached.Package(Pictures::FindPicture(uuid).value()));
    }
}
BENCHMARK_CAPTURE(ContentPackage, Shaded, "forest-fox")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ContentPackage, Intricate, "balloon-mosaic")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Velloran::Content
