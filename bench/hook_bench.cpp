// Each input event of the desktop waits for the hook procedures: one call of each kind.
#include <benchmark/benchmark.h>

#include "hook/hook.h"

namespace {

using namespace stickvane::win;

void BM_HookMouseMove(benchmark::State& state) {
  MSLLHOOKSTRUCT event{};
  int x = 0;
  for (auto _ : state) {
    event.pt = {x, 1080 - x};
    x = (x + 7) % 2000;
    benchmark::DoNotOptimize(HookMouse(0, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&event)));
  }
}
BENCHMARK(BM_HookMouseMove);

void BM_HookWheel(benchmark::State& state) {
  GetInputStatus()->WheelSteps = 10;
  MSLLHOOKSTRUCT forward{};
  forward.mouseData = 120u << 16;
  MSLLHOOKSTRUCT back{};
  back.mouseData = 0xFF88u << 16;
  bool flip = false;
  for (auto _ : state) {
    const auto* event = flip ? &forward : &back;
    flip = !flip;
    benchmark::DoNotOptimize(HookMouse(0, WM_MOUSEWHEEL, reinterpret_cast<LPARAM>(event)));
  }
}
BENCHMARK(BM_HookWheel);

void BM_HookKey(benchmark::State& state) {
  KBDLLHOOKSTRUCT event{};
  event.vkCode = 162;
  bool down = false;
  for (auto _ : state) {
    down = !down;
    benchmark::DoNotOptimize(
        HookKeyboard(0, down ? WM_KEYDOWN : WM_KEYUP, reinterpret_cast<LPARAM>(&event)));
  }
}
BENCHMARK(BM_HookKey);

}  // namespace
