#include "platform/linux/libinput_context.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace stickvane::platform::evdev {

const libinput_interface LibinputContext::kInterface = {&LibinputContext::OpenRestricted,
                                                        &LibinputContext::CloseRestricted};

LibinputContext::LibinputContext() : context_(libinput_path_create_context(&kInterface, this)) {
  if (!context_) return;
  // A device libinput turns down is read without it; its reasons are no news to the user.
  libinput_log_set_priority(context_.get(), LIBINPUT_LOG_PRIORITY_ERROR);
}

int LibinputContext::Fd() const {
  return context_ ? libinput_get_fd(context_.get()) : -1;
}

int LibinputContext::OpenRestricted(const char* /*path*/, int /*flags*/, void* self) {
  const int fd = static_cast<LibinputContext*>(self)->handingOver_;
  if (fd < 0) return -EACCES;
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  return copy >= 0 ? copy : -errno;
}

void LibinputContext::CloseRestricted(int fd, void* /*self*/) {
  ::close(fd);
}

libinput_device* LibinputContext::Add(const char* node, int fd, void* user) {
  if (!context_) return nullptr;
  handingOver_ = fd;
  libinput_device* device = libinput_path_add_device(context_.get(), node);
  handingOver_ = -1;
  if (device == nullptr) return nullptr;
  libinput_device_set_user_data(device, user);
  return libinput_device_ref(device);
}

void LibinputContext::Remove(libinput_device* device, bool libinputHasIt) {
  libinput_device_set_user_data(device, nullptr);
  if (libinputHasIt) libinput_path_remove_device(device);
  libinput_device_unref(device);
}

void LibinputContext::Dispatch() {
  if (context_) libinput_dispatch(context_.get());
}

libinput_event* LibinputContext::Next() {
  return context_ ? libinput_get_event(context_.get()) : nullptr;
}

}  // namespace stickvane::platform::evdev
