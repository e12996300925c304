#pragma once
// The hook library, the two hooks installed from it and the input record it keeps: what the
// program holds from start-up to shutdown. Released hooks first, then the record, then the
// library, so the system never calls into a library that is gone.
#include <memory>
#include <string>

#include "hook/input_status.h"
#include "platform/input_hooks.h"
#include "platform/library.h"

namespace stickvane {

class HookSession {
 public:
  enum class Start { Running, LibraryMissing, LibraryWrong };

  HookSession() = default;
  ~HookSession() { End(); }
  HookSession(const HookSession&) = delete;
  HookSession& operator=(const HookSession&) = delete;

  // Loads the library from the program's folder and installs both hooks from it. A hook that
  // the system refuses is not reported: the program then never sees that input. A library
  // without all three exports is Wrong; whatever was installed stays until End.
  Start Begin(const std::string& libraryName);
  // Removes both hooks and installs them again; false when the system refused one.
  bool Reinstall();
  // The mouse hook, the keyboard hook, the record, the library: released in that order.
  void End();

  // Borrowed from the library; null unless Begin succeeded and End has not run since.
  InputStatus* Status() const { return status_; }

 private:
  std::unique_ptr<platform::Library> library_;
  std::unique_ptr<platform::InstalledHook> mouseHook_;
  std::unique_ptr<platform::InstalledHook> keyboardHook_;
  InputStatus* status_ = nullptr;
};

}  // namespace stickvane
