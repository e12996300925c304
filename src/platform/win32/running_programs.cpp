#include "platform/running_programs.h"

#include <windows.h>
// Needs the types windows.h declares.
#include <tlhelp32.h>

#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace stickvane::platform {

std::vector<RunningProcess> RunningProcesses() {
  std::vector<RunningProcess> running;
  UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return running;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    running.push_back({Utf8FromWide(entry.szExeFile), {}});
  }
  return running;
}

std::filesystem::path ProfilesFolder() {
  const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
  if (size == 0) return {};
  std::wstring folder(size, L'\0');
  folder.resize(GetEnvironmentVariableW(L"APPDATA", folder.data(), size));
  if (folder.empty()) return {};
  return std::filesystem::path(folder) / L"Stickvane" / L"profiles";
}

}  // namespace stickvane::platform
