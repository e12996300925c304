#pragma once
// Files as the configuration keeps them: read only when they are regular files, and replaced
// whole and durably, never written in place.
//
// Implemented for each system, chosen by the build: posix/file_io.cpp (Linux) and
// win32/file_io.cpp, sharing file_io_parts.cpp and file_io_parts.h. The tests use real files, so
// there is no fake.
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stickvane::platform {

// A file opened for reading, or why it was not. Opening never waits: a FIFO, a device or a
// folder is refused before a byte is read, so it can neither block nor feed bytes for ever.
struct OpenedFile {
  std::unique_ptr<std::istream> stream;  // null when refused
  std::string reason;                    // a sentence, when refused
};
OpenedFile OpenRegularFile(const std::filesystem::path& path);

// Replaces `path` (links followed to the file they name) by a file holding `text`. The new file
// is written beside the old one under a temporary name of the program's own, flushed to the
// disk and then put in its place in one step, so the old file stays whole whatever happens; the
// old file's rights carry over (POSIX: its mode, and owner and group where the system lets us;
// Windows: its attributes, security descriptor and creation time, through ReplaceFileW). On
// Windows a target briefly held open by another program is tried again for about a second.
// Temporaries of the same target left by an interrupted save are removed. False, with the old file
// untouched, when the target is read-only or anything fails.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view text);

// The naming of those temporaries: "." + the target's name + ".stickvane-" + 8 hex digits +
// ".tmp", in the target's folder.
std::string TemporaryNameFor(const std::filesystem::path& target, std::uint32_t unique);
bool IsTemporaryOf(const std::filesystem::path& target, const std::filesystem::path& candidate);
// Where Windows keeps the old file while the new one takes its place: the same, ending in ".bak"
// rather than ".tmp", so that no later save takes it for a temporary of its own. Should a
// replacement fail half-way and the old file not go back, this is the only copy of it left.
std::string BackupNameFor(const std::filesystem::path& target, std::uint32_t unique);

}  // namespace stickvane::platform
