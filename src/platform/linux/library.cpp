#include "platform/library.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/linux/program_folder.h"
#include "platform/linux/system_error.h"
#include "platform/log.h"

namespace stickvane::platform {

std::string HookLibraryFileName() {
  return "libHook.so";
}

std::unique_ptr<Library> Library::LoadFromProgramFolder(const std::string& fileName) {
  const auto folder = ProgramFolder();
  if (!folder) return nullptr;
  for (const auto& candidate :
       LibraryCandidates(*folder, fileName, STICKVANE_INSTALLED_HOOK_FOLDER)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    // Always a path with a folder, so dlopen never searches; bound at once, so a library that
    // lacks what it needs from the program fails here rather than at its first call.
    void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      // The user sees only that the library cannot be loaded; the reason is for whoever looks.
      // A broken library where one is expected is not passed over for a copy elsewhere.
      Log(::dlerror());
      return nullptr;
    }
    return std::unique_ptr<Library>(new Library(handle));
  }
  return nullptr;
}

Library::~Library() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

ExportAddress Library::Find(const char* name) const {
  return reinterpret_cast<ExportAddress>(::dlsym(handle_, name));
}

}  // namespace stickvane::platform
