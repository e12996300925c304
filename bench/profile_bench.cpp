// One look at the per-game profiles, as the program takes it once a second: the folder alone
// while it holds no profile; with profiles, every process in /proc too (each one read only
// the first time it is seen). A look's time over 1 s is its share of one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/profile_watch.h"

namespace {

namespace fs = std::filesystem;

fs::path MakeFolder(const std::string& name, int profiles) {
  const fs::path folder = fs::temp_directory_path() / ("stickvane-bench-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (int n = 0; n < profiles; ++n) {
    std::ofstream(folder / ("Game" + std::to_string(n) + ".exe.qvx")) << "\r\n";
  }
  return folder;
}

void BM_ProfileLook(benchmark::State& state) {
  const int profiles = static_cast<int>(state.range(0));
  const fs::path folder = MakeFolder(std::to_string(profiles), profiles);
  stickvane::ProfileWatch watch(folder);
  watch.Look();  // the first look reads every process once
  for (auto _ : state) benchmark::DoNotOptimize(watch.Look());
  fs::remove_all(folder);
}
BENCHMARK(BM_ProfileLook)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
