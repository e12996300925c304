// The names of the temporaries a save writes beside its target, and the folder work every
// system shares: links followed to the file they name, stale temporaries found.
#include <cstdio>
#include <string>

#include "platform/file_io.h"
#include "platform/file_io_parts.h"
#include "platform/utf8_path.h"

namespace stickvane::platform {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kTag = ".stickvane-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::size_t kHexDigits = 8;

std::string NameFor(const fs::path& target, std::uint32_t unique, std::string_view suffix) {
  char hex[kHexDigits + 1];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(unique));
  return "." + Utf8Of(target.filename()) + std::string(kTag) + hex + std::string(suffix);
}
}  // namespace

std::string TemporaryNameFor(const fs::path& target, std::uint32_t unique) {
  return NameFor(target, unique, kSuffix);
}

std::string BackupNameFor(const fs::path& target, std::uint32_t unique) {
  return NameFor(target, unique, kBackupSuffix);
}

bool IsTemporaryOf(const fs::path& target, const fs::path& candidate) {
  const std::string name = Utf8Of(candidate.filename());
  const std::string prefix = "." + Utf8Of(target.filename()) + std::string(kTag);
  if (name.size() != prefix.size() + kHexDigits + kSuffix.size()) return false;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  if (name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) return false;
  for (std::size_t i = prefix.size(); i < prefix.size() + kHexDigits; ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

namespace detail {

fs::path ResolveLinks(fs::path path) {
  // Followed by hand so that a link to a file not yet created still names that file.
  constexpr int kMaxLinks = 40;
  std::error_code ec;
  for (int i = 0; i < kMaxLinks && fs::is_symlink(fs::symlink_status(path, ec)); ++i) {
    const fs::path link = fs::read_symlink(path, ec);
    if (ec) break;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return path;
}

void RemoveStaleTemporaries(const fs::path& target) {
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code statusError;
    if (!IsTemporaryOf(target, it->path())) continue;
    if (!fs::is_regular_file(it->symlink_status(statusError))) continue;
    fs::remove(it->path(), statusError);
  }
}

}  // namespace detail
}  // namespace stickvane::platform
