#include "platform/input_hooks.h"
#include "platform/fake/fake_state.h"

namespace stickvane::platform {

namespace {
const char* KindName(HookKind kind) {
  return kind == HookKind::Mouse ? "mouse" : "keyboard";
}

hook::HookProc& Slot(HookKind kind) {
  fake::State& s = fake::TheState();
  return kind == HookKind::Mouse ? s.mouseHook : s.keyboardHook;
}
}  // namespace

std::unique_ptr<InstalledHook> InstalledHook::Install(HookKind kind, hook::HookProc procedure,
                                                      const Library&) {
  fake::Record(std::string("install ") + KindName(kind) + " hook");
  if (procedure == nullptr) return nullptr;
  Slot(kind) = procedure;
  if (kind == HookKind::Mouse) fake::TheState().mouseHookSilent = false;
  return std::unique_ptr<InstalledHook>(
      new InstalledHook(kind, reinterpret_cast<void*>(&Slot(kind))));
}

InstalledHook::~InstalledHook() {
  fake::Record(std::string("remove ") + KindName(kind_) + " hook");
  Slot(kind_) = nullptr;
}

// Fake input reaches the procedures at once.
void LimitInputDelay(int) {}

void CatchUpInput(CatchUpReach) {
  fake::Record("catch up input");
  // Taken out first: an event may itself hold another back for the next catch-up.
  auto held = std::move(fake::TheState().heldEvents);
  fake::TheState().heldEvents.clear();
  for (const auto& event : held) event();
}

}  // namespace stickvane::platform
