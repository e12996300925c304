#include "app/hook_session.h"

namespace stickvane {

namespace {

hook::HookProc FindHook(const platform::Library& library, const char* name) {
  return reinterpret_cast<hook::HookProc>(library.Find(name));
}

}  // namespace

HookSession::Start HookSession::Begin(const std::string& libraryName) {
  library_ = platform::Library::LoadFromProgramFolder(libraryName);
  if (!library_) return Start::LibraryMissing;

  const hook::HookProc mouseProc = FindHook(*library_, "HookMouse");
  if (mouseProc)
    mouseHook_ = platform::InstalledHook::Install(platform::HookKind::Mouse, mouseProc, *library_);
  const hook::HookProc keyboardProc = FindHook(*library_, "HookKeyboard");
  if (keyboardProc)
    keyboardHook_ =
        platform::InstalledHook::Install(platform::HookKind::Keyboard, keyboardProc, *library_);
  const auto getInputStatus =
      reinterpret_cast<hook::GetInputStatusProc>(library_->Find("GetInputStatus"));
  if (!mouseProc || !keyboardProc || !getInputStatus) return Start::LibraryWrong;
  status_ = getInputStatus();
  return Start::Running;
}

bool HookSession::Reinstall() {
  if (!library_) return false;
  // The old handles may already be void; removing them is harmless then. Nothing is pumped
  // between removing and installing, so no event falls between the two.
  mouseHook_.reset();
  keyboardHook_.reset();
  mouseHook_ = platform::InstalledHook::Install(platform::HookKind::Mouse,
                                                FindHook(*library_, "HookMouse"), *library_);
  keyboardHook_ = platform::InstalledHook::Install(platform::HookKind::Keyboard,
                                                   FindHook(*library_, "HookKeyboard"), *library_);
  return mouseHook_ && keyboardHook_;
}

void HookSession::End() {
  mouseHook_.reset();
  keyboardHook_.reset();
  status_ = nullptr;
  library_.reset();
}

}  // namespace stickvane
