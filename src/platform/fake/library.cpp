#include <string_view>

#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_state.h"
#include "platform/library.h"

namespace stickvane::platform {

namespace {
// Any non-null value serves as the fake module handle.
int gModule;
}  // namespace

std::string HookLibraryFileName() {
  return "libHook.so";
}

void SetStartPath(const char*) {}

std::string fake::ProgramFolder() {
  return "/opt/stickvane/bin";
}

std::unique_ptr<Library> Library::LoadFromProgramFolder(const std::string& fileName) {
  fake::Record("load " + fake::ProgramFolder() + "/" + fileName);
  if (fake::TheState().libraryMissing) return nullptr;
  return std::unique_ptr<Library>(new Library(&gModule));
}

Library::~Library() {
  fake::Record("free " + HookLibraryFileName());
}

ExportAddress Library::Find(const char* name) const {
  fake::Record(std::string("find ") + name);
  const std::string_view wanted = name;
  if (wanted == fake::TheState().missingExport) return nullptr;
  // The fake library is the real hook library, linked into the program.
  if (wanted == "HookMouse") return reinterpret_cast<ExportAddress>(&HookMouse);
  if (wanted == "HookKeyboard") return reinterpret_cast<ExportAddress>(&HookKeyboard);
  if (wanted == "GetInputStatus") return reinterpret_cast<ExportAddress>(&GetInputStatus);
  return nullptr;
}

}  // namespace stickvane::platform
