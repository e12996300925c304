#pragma once
// A dynamic library loaded at run time from the program's own folder, never through the
// system's library search path, so a planted library of the same name elsewhere is not used.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/library.cpp  dlopen, beside the program or in the install's library folder
//   win32/library.cpp  LoadLibraryExW with the program's folder as the full path
//   fake/library.cpp   the hook library linked into the test; each call recorded
#include <memory>
#include <string>

namespace stickvane::platform {

// An export as the system hands it out; cast to the export's own signature before calling.
using ExportAddress = void (*)();

class Library {
 public:
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Loads `fileName` from the folder that holds the running program; empty when it cannot.
  static std::unique_ptr<Library> LoadFromProgramFolder(const std::string& fileName);

  // The export of that name, or nullptr.
  ExportAddress Find(const char* name) const;

  void* NativeHandle() const { return handle_; }

 private:
  explicit Library(void* handle) : handle_(handle) {}
  void* handle_;
};

// The hook library's file name on this platform ("Hook.dll" on Windows).
std::string HookLibraryFileName();

// The path the program was started with (argv[0]), taken once at start, before anything can
// change the working folder: where the system cannot say where the program lies (Linux without
// /proc), its folder is found from it.
void SetStartPath(const char* argv0);

}  // namespace stickvane::platform
