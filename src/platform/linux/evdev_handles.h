#pragma once
// Owners for the C handles of the uinput joystick: each is released exactly once, in the order
// its owner is destroyed.
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

#include <utility>

#include "platform/handle_owner.h"

namespace stickvane::platform::linux_input {

using EvdevPtr = HandleOwner<libevdev*, libevdev_free>;
// The created uinput device; destroying it removes the device from the system.
using UinputPtr = HandleOwner<libevdev_uinput*, libevdev_uinput_destroy>;

// A file descriptor that closes itself.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { Reset(); }

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

}  // namespace stickvane::platform::linux_input
