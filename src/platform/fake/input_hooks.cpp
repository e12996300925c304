#include "platform/input_hooks.h"
#include "platform/fake/fake_state.h"

#include <utility>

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

// The procedure in its slot.
struct InstalledHook::Installed {
  explicit Installed(HookKind hookKind) : kind(hookKind) {}
  ~Installed() {
    fake::Record(std::string("remove ") + KindName(kind) + " hook");
    Slot(kind) = nullptr;
  }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  HookKind kind;
};

InstalledHook::InstalledHook(std::unique_ptr<Installed> installed)
    : installed_(std::move(installed)) {}
InstalledHook::~InstalledHook() = default;

std::unique_ptr<InstalledHook> InstalledHook::Install(HookKind kind, hook::HookProc procedure,
                                                      const Library&) {
  fake::Record(std::string("install ") + KindName(kind) + " hook");
  if (procedure == nullptr) return nullptr;
  Slot(kind) = procedure;
  if (kind == HookKind::Mouse) fake::TheState().mouseHookSilent = false;
  return std::unique_ptr<InstalledHook>(new InstalledHook(std::make_unique<Installed>(kind)));
}

// Fake input reaches the procedures at once, whatever the program needs; the tests read what
// it said.
void SetInputNeeds(const InputNeeds& needs) {
  fake::TheState().inputNeeds = needs;
}

void CatchUpInput(CatchUpReach) {
  fake::Record("catch up input");
  // Taken out first: an event may itself hold another back for the next catch-up.
  auto held = std::move(fake::TheState().heldEvents);
  fake::TheState().heldEvents.clear();
  for (const auto& event : held) event();
}

}  // namespace stickvane::platform
