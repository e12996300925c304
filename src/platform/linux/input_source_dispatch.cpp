#include "platform/linux/input_source_dispatch.h"

#include <optional>

#include "platform/linux/kernel_input_source.h"
#include "platform/linux/x11_input_source.h"

namespace stickvane::platform {

namespace {

// What the program asks of an input source, one table per source.
struct InputSourceOperations {
  void* (*registerProcedure)(HookKind kind, hook::HookProc procedure);
  void (*unregister)(void* registration);
  void (*inject)(const AbsoluteMove& move);
  void (*catchUp)(CatchUpReach reach);
  void (*setNeeds)(const InputNeeds& needs);
  bool (*saysDown)(std::int32_t code);
};

// Re-centring and the catch-ups are asked for by what the hooks saw, so the source is open
// whenever they can be wanted; when it is not, there is nothing to do.
template <class Source>
constexpr InputSourceOperations kOperationsOf = {
    &Source::Register,
    &Source::Unregister,
    [](const AbsoluteMove& move) {
      if (Source* source = Source::Current()) source->InjectAbsoluteMove(move);
    },
    [](CatchUpReach reach) {
      if (Source* source = Source::Current()) source->CatchUp(reach);
    },
    [](const InputNeeds& needs) {
      if (Source* source = Source::Current()) source->SetNeeds(needs);
    },
    [](std::int32_t code) {
      Source* source = Source::Current();
      return source == nullptr || source->IsDownNow(code);
    },
};

std::optional<InputSourceKind> gActive;

const InputSourceOperations& Operations() {
  static const InputSourceOperations& operations = ActiveInputSource() == InputSourceKind::Kernel
                                                       ? kOperationsOf<evdev::InputSource>
                                                       : kOperationsOf<x11::InputSource>;
  return operations;
}

}  // namespace

InputSourceKind ActiveInputSource() {
  if (!gActive) gActive = ChosenInputSource();
  return *gActive;
}

void* RegisterWithInputSource(HookKind kind, hook::HookProc procedure) {
  return Operations().registerProcedure(kind, procedure);
}

void UnregisterFromInputSource(void* registration) {
  Operations().unregister(registration);
}

void InjectIntoInputSource(const AbsoluteMove& move) {
  Operations().inject(move);
}

void CatchUpInputSource(CatchUpReach reach) {
  Operations().catchUp(reach);
}

void TellInputSourceNeeds(const InputNeeds& needs) {
  Operations().setNeeds(needs);
}

bool InputSourceSaysDown(std::int32_t code) {
  return Operations().saysDown(code);
}

}  // namespace stickvane::platform
