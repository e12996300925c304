// One emulation tick with the default mapping, as the 50 ms timer runs it.
#include <benchmark/benchmark.h>

#include "config/presets.h"
#include "config/response_settings.h"
#include "config/settings_compiler.h"
#include "emulation/emulation_tick.h"

namespace {

using namespace stickvane;

class NullDevice final : public JoystickDevice {
 public:
  bool Open() override { return true; }
  bool Send(const JoystickReport& report) override {
    benchmark::DoNotOptimize(&report);
    return true;
  }
};

class NoPointer final : public PointerInjector {
 public:
  void MoveAbsolute(const AbsoluteMove&) override {}
};

// The record a tick reads: a 1920 x 1080 screen, the pointer off the middle, the wheel in it.
InputStatus TickRecord() {
  InputStatus status{};
  status.ScreenWidth = 1920;
  status.ScreenHeight = 1080;
  status.NormX = 0.3;
  status.NormY = 0.7;
  status.NormWheel = 0.5;
  return status;
}

// shaped: every axis with a deadzone and a curve other than 1.0 (pow on every axis), as
// BM_EmulationTick/1; BM_EmulationTick/0 is the tick at the neutral values.
void BM_EmulationTick(benchmark::State& state) {
  InputStatus status = TickRecord();
  EmulationState emulation;
  CompileSettings(DefaultPreset(), emulation.tables, status);
  if (state.range(0) != 0) {
    ResponseSettings response;
    response.axes = {{{10, 15}, {5, 20}, {20, 30}}};
    response.throttleDeadzone = 5;
    emulation.response = CompileResponse(response);
  }
  NullDevice device;
  JoystickChannel channel(device, [](std::string_view) {});
  channel.Open();
  channel.FillHeader();
  NoPointer pointer;
  TickObserver observer;
  for (auto _ : state) {
    RunEmulationTick(status, emulation, channel, pointer, observer, 0, {});
    benchmark::DoNotOptimize(channel.Report());
  }
}
BENCHMARK(BM_EmulationTick)->ArgName("shaped")->Arg(0)->Arg(1);

// The tick in each stick mode (0 pointer, 1 hold, 2 spring), with a minimum on every axis and
// 20 ms of smoothing in the two motion modes, and some motion every tick.
void BM_StickModeTick(benchmark::State& state) {
  InputStatus status = TickRecord();
  EmulationState emulation;
  CompileSettings(DefaultPreset(), emulation.tables, status);
  ResponseSettings response;
  response.stickMode = static_cast<StickMode>(state.range(0));
  if (response.stickMode != StickMode::Pointer) {
    response.stickSmoothing = 20;
    for (auto& axis : response.axes) axis.minimum = 10;
  }
  emulation.response = CompileResponse(response);
  emulation.stick = CompileStickFeel(response);
  NullDevice device;
  JoystickChannel channel(device, [](std::string_view) {});
  channel.Open();
  channel.FillHeader();
  NoPointer pointer;
  TickObserver observer;
  double direction = 1.0;
  for (auto _ : state) {
    direction = -direction;
    const MotionInput motion{3.0 * direction, -2.0 * direction, 50.0};
    RunEmulationTick(status, emulation, channel, pointer, observer, 0, motion);
    benchmark::DoNotOptimize(channel.Report());
  }
}
BENCHMARK(BM_StickModeTick)->ArgName("mode")->DenseRange(0, 2);

void BM_CompileSettings(benchmark::State& state) {
  const Settings settings = DefaultPreset();
  MappingTables tables;
  InputStatus status{};
  for (auto _ : state) {
    CompileSettings(settings, tables, status);
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_CompileSettings);

}  // namespace
