/*
 * Runs the registered benchmarks and prints, after the usual console output, a table of the
 * figures that have targets. As runs are reported, their figures are paired with their targets and
 * added to the table's text, which `Finalize` writes once at the end.
 */
#include <fmt/format.h>

#include "Measure.h"

namespace Velloran::Bench {
namespace {

/// The usual lines, and at the end each figure that has a target, beside it.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        // A copy, because the target counters are removed before the base class prints.
        // `NoteFigures` must read them first.
        std::vector<Run> runs = reports;
        for (Run& run : runs) {
            // Aggregates over repetitions, such as a mean, would otherwise add rows of their own.
            if (run.run_type == Run::RT_Iteration) {
                NoteFigures(run);
            }
            std::erase_if(run.counters, [](const auto& counter) { return counter.first.ends_with(TargetSuffix); });
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        GetOutputStream() << fmt::format("\n{:<26}{:<18}{:>10}{:>10}\n", "Benchmark", "Figure", "Measured", "At most")
                          << _table;
    }

private:
    void NoteFigures(const Run& run) {
        // The argument follows a slash, as in `OpenPicture/3000`.
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
        if (run.error_occurred) {
            _table += fmt::format("{:<26}FAILED: {}\n", name, run.error_message);
        }
        for (const auto& [figure, measured] : run.counters) {
            // `ms` finds `ms_target` and gets a row. `ms_target` itself looks for
            // `ms_target_target`, finds none and is passed over. A figure equal to its target
            // counts as met.
            if (const auto target = run.counters.find(figure + TargetSuffix); target != run.counters.end()) {
                _table += fmt::format("{:<26}{:<18}{:>10.4g}{:>10.4g}  {}\n", name, figure, measured.value,
                                      target->second.value, measured <= target->second ? "met" : "MISSED");
            }
        }
    }

    std::string _table;
};

}  // namespace
}  // namespace Velloran::Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    Velloran::Bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
