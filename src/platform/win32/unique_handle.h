#pragma once
// The owner of a kernel object's handle.
#include <windows.h>

#include "platform/handle_owner.h"

namespace stickvane::platform {

inline HANDLE InvalidHandle() {
  return INVALID_HANDLE_VALUE;
}
inline bool CloseKernelHandle(HANDLE handle) {
  return CloseHandle(handle) != FALSE;
}
using UniqueHandle = HandleOwner<HANDLE, CloseKernelHandle, InvalidHandle>;

}  // namespace stickvane::platform
