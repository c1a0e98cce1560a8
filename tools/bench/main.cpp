// Prints the performance figures. Each benchmark gives NAME_ms, its time for one iteration if it has one, and
// NAME_COUNTER for each of its counters. They mean something only in a release build, and not with --once.

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/game_run.h"
#include "engine/base/process_state.h"

namespace {

/// Prints the figures as one flat JSON object.
class FigureReporter final : public benchmark::BenchmarkReporter {
 public:
  bool Failed() const { return _failed; }

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.error_occurred) {
        std::cerr << name << ": " << run.error_message << '\n';
        _failed = true;
      } else if (run.run_type == Run::RT_Iteration) {
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (seconds > 0) _figures[name + "_ms"] = 1000 * seconds;
        for (const auto& [counter, figure] : run.counters) _figures[fmt::format("{}_{}", name, counter)] = figure.value;
      }
    }
  }

  void Finalize() override { std::cout << _figures.dump(2) << '\n'; }

 private:
  nlohmann::ordered_json _figures = nlohmann::ordered_json::object();
  bool _failed = false;
};

}  // namespace

int main(int argc, char** argv) try {
  const zv::ProcessState state;
  // With --once, each benchmark runs its work a single time: a quick check that the program works.
  std::vector<char*> args(argv, argv + argc);
  std::string minTime = "--benchmark_min_time=0";
  const auto once = std::ranges::find_if(args, [](const char* arg) { return std::string_view(arg) == "--once"; });
  if (once != args.end()) {
    *once = minTime.data();
    zv::MeasureOnce() = true;
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  const bool json = count == 2 && std::string_view(args[1]) == "--json";
  if (count > 1 && !json) {
    std::cerr << "usage: zizovaza-bench [--json] [--once] [--benchmark_filter=REGEX]\n";
    return 2;
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  FigureReporter figures;
  const bool ran = benchmark::RunSpecifiedBenchmarks(json ? &figures : nullptr) > 0;
  return ran && !figures.Failed() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "zizovaza-bench: " << error.what() << '\n';
  return 1;
}
