// Saving and loading a configuration file, the way the window's buttons do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "config/config_file.h"
#include "config/presets.h"

namespace {

using namespace stickvane;

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() /
         ("stickvane-bench-" +
          std::to_string(std::hash<std::string>{}(std::filesystem::current_path().string())) +
          ".qvx");
}

void BM_SaveConfig(benchmark::State& state) {
  const auto path = BenchFile();
  const Settings settings = DefaultPreset();
  for (auto _ : state) {
    if (!SaveConfigFile(path, settings)) state.SkipWithError("save failed");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveConfig);

void BM_LoadConfig(benchmark::State& state) {
  const auto path = BenchFile();
  if (!SaveConfigFile(path, DefaultPreset())) state.SkipWithError("save failed");
  for (auto _ : state) {
    auto result = LoadConfigFile(path);
    if (!result.settings) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(result);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadConfig);

}  // namespace
