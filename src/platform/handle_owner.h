#pragma once
// An owner for a C library's handle: the handle is given back with the library's own function
// exactly once, when the owner goes or is given another handle. One `using` line names the
// owner of each kind of handle:
//   using UdevOwner = HandleOwner<udev*, udev_unref>;
#include <cstddef>
#include <type_traits>
#include <utility>

namespace stickvane::platform {

template <typename T, auto destroy, T empty = T{}>
class HandleOwner {
 public:
  HandleOwner() = default;
  explicit HandleOwner(T handle) : handle_(handle) {}
  HandleOwner(HandleOwner&& other) noexcept : handle_(std::exchange(other.handle_, empty)) {}
  HandleOwner& operator=(HandleOwner&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, empty));
    return *this;
  }
  HandleOwner(const HandleOwner&) = delete;
  HandleOwner& operator=(const HandleOwner&) = delete;
  ~HandleOwner() { reset(); }

  T get() const { return handle_; }
  explicit operator bool() const { return handle_ != empty; }
  T operator->() const requires std::is_pointer_v<T> { return handle_; }
  bool operator==(std::nullptr_t) const requires std::is_pointer_v<T> { return handle_ == nullptr; }
  // The handle, no longer owned.
  T release() { return std::exchange(handle_, empty); }
  void reset(T handle = empty) {
    const T old = std::exchange(handle_, handle);
    if (old != empty) destroy(old);
  }

 private:
  T handle_ = empty;
};

}  // namespace stickvane::platform
