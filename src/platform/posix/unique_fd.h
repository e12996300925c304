#pragma once
// A file descriptor that closes itself.
#include <unistd.h>

#include "platform/handle_owner.h"

namespace stickvane::platform {

inline bool CloseDescriptor(int fd) {
  return ::close(fd) == 0;
}
using UniqueFd = HandleOwner<int, CloseDescriptor, -1>;

}  // namespace stickvane::platform
