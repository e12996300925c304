// The kernel input source's work per event, apart from the read: a mouse frame (REL_X, REL_Y,
// SYN_REPORT) and a key through the translator into the real hook procedures, and what a
// libinput event becomes there (a motion with fractions, a part of a scroll). The counter
// "allocations" is the number of heap allocations per iteration, which must stay 0; libinput
// allocates its own event objects, one per event, and frees them when they are taken.
#include <benchmark/benchmark.h>
#include <linux/input.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "hook/hook.h"
#include "platform/linux/kernel_event_translator.h"

namespace {

std::atomic<long> gAllocations{0};

using stickvane::platform::HookKind;
using stickvane::platform::evdev::EvdevDeviceState;
using stickvane::platform::evdev::EventTranslator;
using stickvane::platform::evdev::LibinputDeviceState;
using stickvane::platform::evdev::RecordSink;

class HookSink final : public RecordSink {
 public:
  void Deliver(HookKind kind, unsigned message, const void* record) override {
    const auto event = reinterpret_cast<stickvane::win::LPARAM>(record);
    if (kind == HookKind::Mouse) {
      HookMouse(0, message, event);
    } else {
      HookKeyboard(0, message, event);
    }
  }
};

input_event Event(unsigned type, unsigned code, int value) {
  input_event event{};
  event.type = static_cast<std::uint16_t>(type);
  event.code = static_cast<std::uint16_t>(code);
  event.value = value;
  return event;
}

// The allocations made since `before`, per iteration.
void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(gAllocations - before),
                                                     benchmark::Counter::kAvgIterations);
}

void BM_KernelMouseFrame(benchmark::State& state) {
  HookSink sink;
  EventTranslator translator(sink);
  translator.SetScreenSize(1920, 1080);
  EvdevDeviceState mouse;
  int step = 3;
  const long before = gAllocations;
  for (auto _ : state) {
    step = -step;
    translator.Feed(mouse, Event(EV_REL, REL_X, step));
    translator.Feed(mouse, Event(EV_REL, REL_Y, -step));
    translator.Feed(mouse, Event(EV_SYN, SYN_REPORT, 0));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_KernelMouseFrame);

void BM_KernelKey(benchmark::State& state) {
  HookSink sink;
  EventTranslator translator(sink);
  EvdevDeviceState keyboard;
  bool down = false;
  const long before = gAllocations;
  for (auto _ : state) {
    down = !down;
    translator.Feed(keyboard, Event(EV_KEY, KEY_LEFTCTRL, down ? 1 : 0));
    translator.Feed(keyboard, Event(EV_SYN, SYN_REPORT, 0));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_KernelKey);

void BM_LibinputMotion(benchmark::State& state) {
  HookSink sink;
  EventTranslator translator(sink);
  translator.SetScreenSize(1920, 1080);
  LibinputDeviceState touchpad;
  double step = 2.75;
  const long before = gAllocations;
  for (auto _ : state) {
    step = -step;
    translator.PointerMotion(touchpad, step, -step / 3, step / 2, -step / 6);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_LibinputMotion);

void BM_LibinputScroll(benchmark::State& state) {
  HookSink sink;
  EventTranslator translator(sink);
  LibinputDeviceState touchpad;
  const long before = gAllocations;
  for (auto _ : state) translator.Scroll(touchpad, false, 15.0);  // a notch every 8th
  ReportAllocations(state, before);
}
BENCHMARK(BM_LibinputScroll);

}  // namespace

// Counts every allocation of this program; the benchmark library's own happen outside the
// measured loops. GCC takes the replaced pair for a mismatch once it inlines them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
#pragma GCC diagnostic pop
