// Regular files only, and durable replacement, with the Win32 calls.
#include <windows.h>

#include <algorithm>
#include <random>

#include "platform/file_io.h"
#include "platform/file_io_parts.h"
#include "platform/utf8_path.h"
#include "platform/win32/file_replace_calls.h"
#include "platform/win32/unique_handle.h"

namespace stickvane::platform {

namespace fs = std::filesystem;

namespace {

long ReadSome(HANDLE handle, char* buffer, std::size_t size) {
  DWORD count = 0;
  if (!ReadFile(handle, buffer, static_cast<DWORD>(size), &count, nullptr)) return -1;
  return static_cast<long>(count);
}
using HandleStream = detail::OwnedReadStream<UniqueHandle, ReadSome>;

// Another program (an indexer, a virus scanner) may hold the file open for a moment.
bool BrieflyHeld(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_ACCESS_DENIED;
}

// Whether the target may be replaced now: another program holding it open without sharing its
// deletion refuses it. Asked first, since a replacement refused half-way may leave files of the
// system's behind.
bool Replaceable(const fs::path& target) {
  UniqueHandle probe(CreateFileW(target.c_str(), DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(probe) || !BrieflyHeld(GetLastError());
}

// A pause of the thread that owns the low-level hooks: the system's calls of them (sent
// messages) are still answered, so the desktop's input does not wait for us.
void PauseAnsweringHooks(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_SENDMESSAGE, 0);
    MSG message;
    // Peeking delivers the sent messages, hook calls among them, and removes nothing.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

// ReplaceFileW over the target, the old file kept under `backup` meanwhile. When the system
// could not finish, the two files are put right: the written one in the target's place where
// the old one is already gone, the old one back where the written one cannot be moved. Where
// neither can be done, the backup is the only copy of the old file, and it stays.
bool Replace(const fs::path& written, const fs::path& target, const fs::path& backup) {
  const FileReplaceCalls& calls = CurrentFileReplaceCalls();
  if (calls.replaceFile(target.c_str(), written.c_str(), backup.c_str(),
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    DeleteFileW(backup.c_str());
    return true;
  }
  const DWORD error = GetLastError();
  if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    if (calls.moveFile(written.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      DeleteFileW(backup.c_str());
      return true;
    }
    // The old file back in its place, if it was moved away.
    calls.moveFile(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  SetLastError(error);
  return false;
}

// Puts the written file in the target's place: over an existing file with ReplaceFileW, which
// keeps the replaced file's attributes, security descriptor and creation time; as a new file
// with a rename. A file held open by another program is tried again a few times within about
// a second.
bool PutInPlace(const fs::path& written, const fs::path& target, const fs::path& backup,
                bool exists) {
  constexpr int kTries = 10;
  constexpr DWORD kPauseMs = 100;
  for (int attempt = 0;; ++attempt) {
    if (exists && !Replaceable(target) && attempt + 1 < kTries) {
      PauseAnsweringHooks(kPauseMs);
      continue;
    }
    const bool done =
        exists ? Replace(written, target, backup)
               : MoveFileExW(written.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
    if (done) return true;
    if (attempt + 1 >= kTries || !BrieflyHeld(GetLastError())) return false;
    PauseAnsweringHooks(kPauseMs);
  }
}

// The old file's attributes, given to the new one before it takes the old one's place:
// ReplaceFileW does so itself on Windows, not every implementation of it does (Wine's).
void TakeOverAttributes(const WIN32_FILE_ATTRIBUTE_DATA& old, const fs::path& written) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD kept = old.dwFileAttributes & kKept;
  if (kept != 0) SetFileAttributesW(written.c_str(), kept);
}

bool WriteAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 20));
    if (!WriteFile(file, text.data(), chunk, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

}  // namespace

OpenedFile OpenRegularFile(const fs::path& path) {
  // A folder does not open without backup semantics; a pipe or a device (CON, NUL, COM1)
  // opens, and is refused by its type before anything is read.
  UniqueHandle handle(CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return {nullptr, "The file cannot be opened for reading."};
  if (GetFileType(handle.get()) != FILE_TYPE_DISK) return {nullptr, "It is not a regular file."};
  return {std::make_unique<HandleStream>(std::move(handle)), {}};
}

bool ReplaceFileContents(const fs::path& path, std::string_view text) {
  fs::path temporary;
  try {
    const fs::path target = detail::ResolveLinks(path);
    WIN32_FILE_ATTRIBUTE_DATA old{};
    const bool exists = GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &old) != FALSE;
    if (exists &&
        (old.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
      return false;
    }
    detail::RemoveStaleTemporaries(target);

    std::random_device random;
    UniqueHandle file;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
      temporary = target;
      temporary.replace_filename(PathFromUtf8(TemporaryNameFor(target, random())));
      file.reset(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (!file) return false;
    bool good = WriteAll(file.get(), text);
    good = good && FlushFileBuffers(file.get()) != FALSE;
    good = file.Close() && good;
    if (good && exists) TakeOverAttributes(old, temporary);
    fs::path backup = target;
    backup.replace_filename(PathFromUtf8(BackupNameFor(target, random())));
    good = good && PutInPlace(temporary, target, backup, exists);
    if (!good) {
      DeleteFileW(temporary.c_str());
      return false;
    }
    return true;
  } catch (...) {
    if (!temporary.empty()) DeleteFileW(temporary.c_str());
    return false;
  }
}

FileReplaceCalls& CurrentFileReplaceCalls() {
  static FileReplaceCalls calls;
  return calls;
}

}  // namespace stickvane::platform
