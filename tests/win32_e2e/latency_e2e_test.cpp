// Reports between ticks under Wine: with report.interval=1 a move reaches the driver within
// milliseconds, not at the next 50 ms tick. The tick alone reports a move 0 to 50 ms after it,
// within 20 ms two times in five: 10 moves of 12 within 20 ms it gives in 3 runs of 1000, while
// two moves slowed by a busy machine still pass. The figures belong to the benchmark.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "config/config_file.h"
#include "config/presets.h"
#include "driver_fixture.h"

namespace stickvane::e2e {
namespace {

class StickvaneReportingAtOnce : public StickvaneWithDriver {
 protected:
  StickvaneReportingAtOnce() {
    Settings settings = DefaultPreset();
    settings.response.reportInterval = 1;
    std::ofstream(std::filesystem::path(config_), std::ios::binary) << FormatConfig(settings);
  }
  ~StickvaneReportingAtOnce() override { DeleteFileW(config_.c_str()); }
  std::wstring Arguments() const override { return L"--config \"" + config_ + L"\""; }

  // Milliseconds from the move until the driver has a report with this roll; -1 when none
  // came within half a second.
  double TimeUntilRoll(std::int32_t roll, const LARGE_INTEGER& movedAt) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    const auto elapsedMs = [&] {
      LARGE_INTEGER now{};
      QueryPerformanceCounter(&now);
      return 1000.0 * static_cast<double>(now.QuadPart - movedAt.QuadPart) /
             static_cast<double>(frequency.QuadPart);
    };
    while (elapsedMs() < 500.0) {
      DriverLog log;
      if (driver_.ReadLog(nextReport_, log)) {
        for (const JoystickReport& report : log.reports) {
          ++nextReport_;
          if (AnalogOf(report, 0) == roll) return elapsedMs();
        }
      }
      Sleep(0);
    }
    return -1.0;
  }

  const std::wstring config_ = OwnTestFile(L"at-once.qvx");
};

TEST_F(StickvaneReportingAtOnce, AMoveReachesTheDriverWithinMilliseconds) {
  // Roll follows the pointer across the 1024-pixel screen: a quarter and three quarters.
  ASSERT_TRUE(input_.MoveTo(512, 384));
  ASSERT_TRUE(
      WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == kAxisAtCentre; }));
  std::vector<double> times;
  for (int n = 0; n < 12; ++n) {
    // Moves at different moments of the 50 ms tick.
    Sleep(static_cast<DWORD>(5 + (n * 17) % 45));
    const bool left = n % 2 == 0;
    LARGE_INTEGER movedAt{};
    QueryPerformanceCounter(&movedAt);
    ASSERT_TRUE(input_.MoveTo(left ? 256 : 768, 384));
    const double ms = TimeUntilRoll(left ? kAxisAtQuarter : 24576, movedAt);
    ASSERT_GE(ms, 0.0) << "move " << n << " was never reported";
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("moves reported after: median %.1f ms, worst %.1f ms\n", times[times.size() / 2],
              times.back());
  EXPECT_LE(times[9], 20.0) << "the tenth fastest of " << times.size() << " moves, worst "
                            << times.back() << " ms";
}

}  // namespace
}  // namespace stickvane::e2e
