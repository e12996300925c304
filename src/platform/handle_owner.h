#pragma once
// The one owner for a handle of the system or of a C library: the handle is given back with
// its own function exactly once, when the owner goes, is given another handle or is closed.
// One `using` line names the owner of each kind of handle:
//   using UdevOwner = HandleOwner<udev*, udev_unref>;
//   using UniqueFd = HandleOwner<int, CloseDescriptor, -1>;
// `empty` is the value that holds nothing, or a function that gives it where it is no constant
// (Windows' INVALID_HANDLE_VALUE).
#include <cstddef>
#include <type_traits>
#include <utility>

namespace stickvane::platform {

template <typename T, auto destroy, auto empty = T{}>
class HandleOwner {
 public:
  HandleOwner() = default;
  explicit HandleOwner(T handle) : handle_(handle) {}
  HandleOwner(HandleOwner&& other) noexcept : handle_(std::exchange(other.handle_, Empty())) {}
  HandleOwner& operator=(HandleOwner&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, Empty()));
    return *this;
  }
  HandleOwner(const HandleOwner&) = delete;
  HandleOwner& operator=(const HandleOwner&) = delete;
  ~HandleOwner() { reset(); }

  static T Empty() {
    if constexpr (std::is_invocable_r_v<T, decltype(empty)>) {
      return empty();
    } else {
      return empty;
    }
  }

  T get() const { return handle_; }
  explicit operator bool() const { return handle_ != Empty(); }
  T operator->() const requires std::is_pointer_v<T> { return handle_; }
  bool operator==(std::nullptr_t) const requires std::is_pointer_v<T> { return handle_ == nullptr; }
  // The handle, no longer owned.
  T release() { return std::exchange(handle_, Empty()); }
  void reset(T handle = Empty()) {
    const T old = std::exchange(handle_, handle);
    if (old != Empty()) destroy(old);
  }
  // Gives the handle back now, for a function that says whether that worked: false when it
  // failed (for a file, its last writes may be lost).
  bool Close() requires std::is_same_v<decltype(destroy(std::declval<T>())), bool> {
    const T old = release();
    return old == Empty() || destroy(old);
  }

 private:
  T handle_ = Empty();
};

}  // namespace stickvane::platform
