#pragma once
// Paths as the program keeps them in its texts, the command line's, the file dialogs' and the
// messages': UTF-8 on every system. A path's own string() and its construction from a char
// string go through the narrow code page on Windows, which cannot hold every name (a user
// folder in Cyrillic under a Western code page); char8_t strings are UTF-8 on every system.
#include <filesystem>
#include <string>
#include <string_view>

namespace stickvane::platform {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace stickvane::platform
