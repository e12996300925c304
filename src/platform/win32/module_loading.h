#pragma once
// Where the running program lies, and loading a library by its full path alone: never from the
// current folder or the search path, so a planted library of the same name is not used.
#include <windows.h>

#include <string>

namespace stickvane::platform {

// The folder of the running program, with a trailing backslash; empty when the system cannot
// say.
std::wstring ProgramFolder();

// The library at `path`; what it imports in turn comes from its own folder and System32 only.
// nullptr, with GetLastError set, when it cannot be loaded.
HMODULE LoadModuleAt(const std::wstring& path);

}  // namespace stickvane::platform
