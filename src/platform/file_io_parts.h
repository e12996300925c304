#pragma once
// Shared between the systems' file code.
#include <filesystem>

namespace stickvane::platform::detail {

// The file a path names once its links are followed, existing or not.
std::filesystem::path ResolveLinks(std::filesystem::path path);
// Removes the temporaries of `target` that earlier saves left behind.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace stickvane::platform::detail
