// The figures of bench/latency.sh under Wine: Stickvane.exe with the stand-in driver, for
// report.interval 50 (the tick alone), 10, 4 and 1. Per interval one row: the time from a
// SendInput move at a random moment until the driver holds a report with the moved roll
// (median, 90th percentile, worst, in ms), and the program's processor time while nothing
// happens and while the mouse moves about 1000 times a second (per cent of one processor).
// Figures, not checks: it fails only when the program or the driver cannot be run.
//
//   latency_bench.exe [moves [seconds]]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "config/presets.h"
#include "desktop_input.h"
#include "e2e_support.h"
#include "program_under_test.h"
#include "stand_in_driver.h"

namespace stickvane::e2e {
namespace {

// The default preset's roll with the pointer a quarter and three quarters across the screen.
constexpr std::int32_t kRollAtQuarter = 8192;
constexpr std::int32_t kRollAtThreeQuarters = 24576;
constexpr double kGiveUpMs = 500.0;

double CounterMs(long long counter) {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(counter) / static_cast<double>(frequency.QuadPart);
}

double NowMs() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return CounterMs(now.QuadPart);
}

// Wine keeps no processor time of another process (GetProcessTimes says 0 there), so the time
// is read where Linux keeps it, through Wine's drive of the root folder: the folder in /proc of
// the Linux process whose command line names `marker`; empty when there is none.
std::wstring LinuxProcessFolder(const std::string& marker) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::wstring folder;
  do {
    const std::wstring name = found.cFileName;
    if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
    std::ifstream cmdline(std::filesystem::path(L"Z:\\proc\\" + name + L"\\cmdline"),
                          std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(cmdline)),
                           std::istreambuf_iterator<char>());
    if (text.find(marker) != std::string::npos) {
      folder = L"Z:\\proc\\" + name + L"\\";
      break;
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return folder;
}

// The run times of every thread of that process, in ms; -1 without it.
double CpuMs(const std::wstring& processFolder) {
  if (processFolder.empty()) return -1.0;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((processFolder + L"task\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return -1.0;
  double ns = 0;
  do {
    if (found.cFileName[0] == L'.') continue;
    std::ifstream schedstat(
        std::filesystem::path(processFolder + L"task\\" + found.cFileName + L"\\schedstat"));
    double run = 0;
    if (schedstat >> run) ns += run;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return ns / 1e6;
}

// `count` relative moves of one pixel, right and left in turn, in one call.
int MoveToAndFro(int count, int first) {
  INPUT inputs[32]{};
  count = std::min(count, 32);
  for (int i = 0; i < count; ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dx = (first + i) % 2 == 0 ? 1 : -1;
    inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE;
  }
  return static_cast<int>(SendInput(static_cast<UINT>(count), inputs, sizeof inputs[0]));
}

// The driver's next report with this roll after `next`: ms from `movedAt` until the driver took
// it, or -1. The driver says when it took it: a log read as fast as it goes would keep Wine's
// server, through which the program's report passes too, busy with this instead.
double TimeUntilRoll(StandInDriver& driver, unsigned& next, std::int32_t roll, double movedAt) {
  while (NowMs() - movedAt < kGiveUpMs) {
    DriverLog log;
    if (driver.ReadLog(next, log)) {
      for (const JoystickReport& report : log.reports) {
        const unsigned index = next++;
        if (std::int32_t{report.Analog[0]} != roll) continue;
        long long takenAt = 0;
        if (!driver.TakenAt(index, takenAt)) return -1.0;
        return CounterMs(takenAt) - movedAt;
      }
    }
    Sleep(1);
  }
  return -1.0;
}

struct Row {
  double median = -1;
  double p90 = -1;
  double worst = -1;
  double idlePercent = 0;
  double movesPercent = 0;
  double movesPerSecond = 0;
};

bool Measure(int interval, int moves, int seconds, Row& row) {
  // A driver of its own for each program: its record of reports reaches back 4096 only.
  StandInDriver driver(TestFolder() + L"vextor_stand_in.sys");
  if (!driver.Start()) {
    std::fprintf(stderr, "latency_bench: the stand-in driver: %s\n", driver.Error().c_str());
    return false;
  }
  const std::wstring config = TestFolder() + L"latency-bench.qvx";
  Settings settings = DefaultPreset();
  settings.response.reportInterval = interval;
  std::ofstream(std::filesystem::path(config), std::ios::binary) << FormatConfig(settings);
  struct RemoveConfig {
    const std::wstring& path;
    ~RemoveConfig() { DeleteFileW(path.c_str()); }
  } removeConfig{config};

  ProgramUnderTest program;
  if (!program.Launch(TestFolder() + L"Stickvane.exe", TestFolder(),
                      L"--config \"" + config + L"\"")) {
    std::fprintf(stderr, "latency_bench: %s\n", program.Error().c_str());
    return false;
  }
  if (WaitForMainWindow(program) == nullptr) {
    std::fprintf(stderr, "latency_bench: no main window\n");
    program.Terminate();
    return false;
  }
  DesktopInput input;
  const int y = ScreenHeight() / 2;
  input.MoveTo(ScreenWidth() / 2, y);
  Sleep(2000);  // start-up over, window drawn

  DriverLog log;
  driver.ReadLog(0, log);
  unsigned next = log.taken;
  std::mt19937 random(static_cast<unsigned>(interval));
  std::uniform_int_distribution<int> pause(5, 50);
  std::vector<double> times;
  for (int n = 0; n < moves; ++n) {
    Sleep(static_cast<DWORD>(pause(random)));
    const bool left = n % 2 == 0;
    const double movedAt = NowMs();
    input.MoveTo(left ? ScreenWidth() / 4 : ScreenWidth() * 3 / 4, y);
    const double ms =
        TimeUntilRoll(driver, next, left ? kRollAtQuarter : kRollAtThreeQuarters, movedAt);
    // A move never reported counts as the time given up after, as on Linux.
    times.push_back(ms >= 0 ? ms : kGiveUpMs);
  }
  std::sort(times.begin(), times.end());
  row.median = times[times.size() / 2];
  row.p90 = times[std::min(times.size() - 1, times.size() * 9 / 10)];
  row.worst = times.back();

  const std::wstring linux = LinuxProcessFolder("latency-bench.qvx");
  if (linux.empty()) {
    std::fprintf(stderr, "latency_bench: no Linux process of the program in Z:\\proc\n");
    program.Terminate();
    return false;
  }
  double before = CpuMs(linux);
  Sleep(static_cast<DWORD>(seconds * 1000));
  row.idlePercent = (CpuMs(linux) - before) / (seconds * 10.0);

  // A SendInput call takes Wine a few milliseconds: the moves due since the last call go
  // together, so that a thousand a second are sent.
  before = CpuMs(linux);
  const double start = NowMs();
  int sent = 0;
  while (NowMs() - start < seconds * 1000.0) {
    const int due = static_cast<int>(NowMs() - start) + 1 - sent;
    if (due > 0) sent += MoveToAndFro(due, sent);
    Sleep(1);
  }
  const double elapsed = NowMs() - start;
  row.movesPercent = (CpuMs(linux) - before) / (elapsed / 100.0);
  row.movesPerSecond = sent * 1000.0 / elapsed;

  input.ReleaseAll();
  if (!ExitByExitButton(program)) program.Terminate();
  program.WaitForExit(5000);
  driver.Stop();
  return true;
}

int Run(int moves, int seconds) {
  std::printf("%-9s %9s %9s %9s %9s %12s %9s\n", "interval", "median_ms", "p90_ms", "worst_ms",
              "idle_cpu%", "moves_cpu%", "moves/s");
  int status = 0;
  for (const int interval : {50, 10, 4, 1}) {
    Row row;
    if (!Measure(interval, moves, seconds, row)) {
      status = 1;
      break;
    }
    std::printf("%-9d %9.1f %9.1f %9.1f %9.3f %12.3f %9.0f\n", interval, row.median, row.p90,
                row.worst, row.idlePercent, row.movesPercent, row.movesPerSecond);
    std::fflush(stdout);
  }
  return status;
}

}  // namespace
}  // namespace stickvane::e2e

int main(int argc, char* argv[]) {
  const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  return stickvane::e2e::Run(moves, seconds);
}
