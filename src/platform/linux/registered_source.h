#pragma once
// An input source is open exactly while a procedure is registered with it: a program that
// installs no hook holds no connection or device, and removing the last hook lets them go, as
// uninstalling the last hook on Windows stops the calls.
#include <memory>
#include <utility>

#include "hook/hook.h"
#include "platform/input_hooks.h"
#include "platform/linux/hook_registrations.h"

namespace stickvane::platform {

// The base of an input source `Source`, which provides a static `std::unique_ptr<Source>
// Open()` that gives nullptr when the source cannot be opened; Open may be private with this
// class a friend. The source calls its procedures through `registrations_`.
template <class Source>
class RegisteredSource {
 public:
  // The open source, or nullptr when no procedure is registered.
  static Source* Current() { return open_; }

  // Registers a procedure, opening the source for the first one. Returns the registration's
  // handle, or nullptr when the source cannot be opened or holds no more procedures.
  static void* Register(HookKind kind, hook::HookProc procedure) {
    if (procedure == nullptr) return nullptr;
    if (open_ == nullptr) open_ = Source::Open().release();
    if (open_ == nullptr) return nullptr;
    return open_->registrations_.Add(kind, procedure);
  }

  // The source closes with its last registration.
  static void Unregister(void* registration) {
    if (open_ == nullptr) return;
    open_->registrations_.Remove(registration);
    if (open_->registrations_.Empty()) delete std::exchange(open_, nullptr);
  }

  RegisteredSource(const RegisteredSource&) = delete;
  RegisteredSource& operator=(const RegisteredSource&) = delete;

 protected:
  RegisteredSource() = default;
  ~RegisteredSource() = default;

  HookRegistrations registrations_;

 private:
  // A plain pointer: a source holds Qt objects, and should the process end through exit() with a
  // hook still installed, none may be destroyed after Qt's own.
  static inline Source* open_ = nullptr;
};

}  // namespace stickvane::platform
