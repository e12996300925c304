// Regular files only, and durable replacement, with the POSIX calls.
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/file_io_parts.h"
#include "platform/posix/unique_fd.h"
#include "platform/utf8_path.h"

namespace stickvane::platform {

namespace fs = std::filesystem;

namespace {

long ReadSome(int fd, char* buffer, std::size_t size) {
  ssize_t count;
  do {
    count = ::read(fd, buffer, size);
  } while (count < 0 && errno == EINTR);
  return static_cast<long>(count);
}
using DescriptorStream = detail::OwnedReadStream<UniqueFd, ReadSome>;

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// A read-only file stays read-only even for an account whose rights would let it replace the
// file, as root's do.
bool MayReplace(const struct stat& old, const fs::path& target) {
  if (!S_ISREG(old.st_mode)) return false;
  if ((old.st_mode & S_IWUSR) == 0) return false;
  return ::access(target.c_str(), W_OK) == 0;
}

// The folder entry of the rename reaches the disk too; a folder that cannot be synced (some
// file systems refuse) does not undo a save that has happened.
void SyncFolder(const fs::path& folder) {
  UniqueFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir) ::fsync(dir.get());
}

}  // namespace

OpenedFile OpenRegularFile(const fs::path& path) {
  // Non-blocking, so a FIFO without a writer does not hold the open; the type is then checked
  // on what was opened, not on the name, which may have changed in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {nullptr, "The file cannot be opened for reading."};
  UniqueFd owner(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return {nullptr, "The file cannot be opened for reading."};
  if (!S_ISREG(status.st_mode)) return {nullptr, "It is not a regular file."};
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return {nullptr, "The file cannot be opened for reading."};
  }
  return {std::make_unique<DescriptorStream>(std::move(owner)), {}};
}

bool ReplaceFileContents(const fs::path& path, std::string_view text) {
  fs::path temporary;
  try {
    const fs::path target = detail::ResolveLinks(path);
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && !MayReplace(old, target)) return false;
    detail::RemoveStaleTemporaries(target);

    std::random_device random;
    UniqueFd file;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
      temporary = target;
      temporary.replace_filename(PathFromUtf8(TemporaryNameFor(target, random())));
      file.reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (!file && errno != EEXIST) break;
    }
    if (!file) {
      temporary.clear();
      return false;
    }
    bool good = WriteAll(file.get(), text);
    if (good && exists) {
      // The old file's rights, and its owner and group when root saves another user's file;
      // failing to keep them is no reason to lose the save.
      // Only root may give a file away; for anyone else this changes nothing or fails.
      const bool owned = ::fchown(file.get(), old.st_uid, old.st_gid) == 0;
      const bool rights = ::fchmod(file.get(), old.st_mode & 0777) == 0;
      static_cast<void>(owned && rights);
    }
    good = good && ::fsync(file.get()) == 0;
    good = file.Close() && good;
    good = good && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!good) {
      ::unlink(temporary.c_str());
      return false;
    }
    SyncFolder(target.parent_path());
    return true;
  } catch (...) {
    // Allocation or path conversion failures: the old file has not been touched.
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return false;
  }
}

}  // namespace stickvane::platform
