// The resources the system and Explorer read from the program's files: the version of both
// modules, and the program's icon and application manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring TestFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::string Narrow(const wchar_t* text) {
  std::string narrow;
  for (; *text != 0; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

struct Module {
  const wchar_t* file;
  const char* originalName;
  DWORD fileType;
};

class VersionInfo {
 public:
  explicit VersionInfo(const std::wstring& path) {
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    data_.resize(size);
    ok_ = size > 0 && GetFileVersionInfoW(path.c_str(), 0, size, data_.data());
  }
  bool Ok() const { return ok_; }
  const VS_FIXEDFILEINFO* Fixed() {
    void* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), L"\\", &info, &length) || length < sizeof(VS_FIXEDFILEINFO))
      return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(info);
  }
  std::string String(const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) return {};
    return Narrow(static_cast<const wchar_t*>(value));
  }

 private:
  std::vector<unsigned char> data_;
  bool ok_ = false;
};

TEST(Resources, BothModulesCarryTheProjectVersion) {
  const Module modules[] = {{L"Stickvane.exe", "Stickvane.exe", VFT_APP},
                            {L"Hook.dll", "Hook.dll", VFT_DLL}};
  for (const Module& module : modules) {
    SCOPED_TRACE(module.originalName);
    VersionInfo info(TestFolder() + module.file);
    ASSERT_TRUE(info.Ok()) << "no version resource";
    const VS_FIXEDFILEINFO* fixed = info.Fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), STICKVANE_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), STICKVANE_VERSION_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), STICKVANE_VERSION_PATCH);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, module.fileType);
    EXPECT_EQ(info.String(L"ProductName"), "Stickvane");
    EXPECT_EQ(info.String(L"FileVersion"), STICKVANE_VERSION);
    EXPECT_EQ(info.String(L"ProductVersion"), STICKVANE_VERSION);
    EXPECT_EQ(info.String(L"OriginalFilename"), module.originalName);
    EXPECT_FALSE(info.String(L"FileDescription").empty());
  }
}

class ProgramImage : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW((TestFolder() + L"Stickvane.exe").c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override { FreeLibrary(module_); }

  std::string Resource(LPCWSTR type, LPCWSTR name) {
    HRSRC found = FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module_, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    return bytes != nullptr ? std::string(bytes, SizeofResource(module_, found)) : std::string{};
  }

  HMODULE module_ = nullptr;
};

TEST_F(ProgramImage, ManifestMakesItPerMonitorAwareWithCommonControls6) {
  const std::string manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty()) << "no manifest with id 1";
  const char* wanted[] = {
      "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2",
      "<dpiAware "
      "xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
      "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
      "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
      "level=\"asInvoker\"",
  };
  for (const char* text : wanted) EXPECT_NE(manifest.find(text), std::string::npos) << text;
}

TEST_F(ProgramImage, IconComesInEverySizeExplorerAsksFor) {
  // The group lists the images: 6-byte header, then 14-byte entries whose first byte is the
  // width (0 for 256).
  const std::string group = Resource(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(1));
  ASSERT_GE(group.size(), 6u);
  const int count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5])
                                                               << 8;
  ASSERT_EQ(group.size(), 6u + 14u * static_cast<unsigned>(count));
  std::vector<int> widths;
  for (int i = 0; i < count; ++i) {
    const int width = static_cast<unsigned char>(group[6 + 14 * i]);
    widths.push_back(width == 0 ? 256 : width);
  }
  EXPECT_EQ(widths, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
  HICON icon = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
  EXPECT_NE(icon, nullptr);
  if (icon != nullptr) DestroyIcon(icon);
}

}  // namespace
