#include "platform/running_programs.h"

#include <windows.h>
// Needs the types windows.h declares.
#include <tlhelp32.h>

#include "platform/win32/unique_handle.h"

namespace stickvane::platform {

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::vector<RunningProcess> RunningProcesses() {
  std::vector<RunningProcess> running;
  UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return running;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    running.push_back({Utf8(entry.szExeFile), {}});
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
