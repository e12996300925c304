// Saving and loading a configuration file, the way the window's buttons do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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

// Loads that must fail quickly whatever the file holds: a 1 GiB file of NULs (sparse, so it
// costs no disk), 64 MiB of blanks, and a link to /dev/zero.
void BM_LoadHostileFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path path = BenchFile().string() + ".hostile";
  std::error_code ec;
  fs::remove(path, ec);
  switch (state.range(0)) {
    case 0: {
      std::ofstream(path, std::ios::binary).close();
      fs::resize_file(path, std::uintmax_t{1} << 30, ec);
      state.SetLabel("1 GiB of NULs");
      break;
    }
    case 1: {
      std::ofstream out(path, std::ios::binary);
      const std::string blanks(1 << 20, ' ');
      for (int i = 0; i < 64; ++i) out << blanks;
      state.SetLabel("64 MiB of blanks");
      break;
    }
    default:
      fs::create_symlink("/dev/zero", path, ec);
      state.SetLabel("link to /dev/zero");
      break;
  }
  if (ec) state.SkipWithError(ec.message().c_str());
  for (auto _ : state) {
    auto result = LoadConfigFile(path);
    if (result.settings) state.SkipWithError("a hostile file loaded");
    benchmark::DoNotOptimize(result);
  }
  fs::remove(path, ec);
}
BENCHMARK(BM_LoadHostileFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
