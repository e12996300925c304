#include "platform/win32/vjoy_joystick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "emulation/joystick_report.h"
#include "platform/handle_owner.h"
#include "platform/log.h"
#include "platform/win32/module_loading.h"
#include "platform/win32/system_error.h"
#include "platform/win32/vjoy_api.h"

namespace stickvane::platform {

namespace {

constexpr wchar_t kLibraryName[] = L"vJoyInterface.dll";
constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr int kButtonsNeeded = 8;

// The report's axes in the Linux joystick's order: roll on X, pitch on Y, throttle on Z, yaw
// on Rz.
constexpr std::array<UINT, 4> kAxes = {vjoy::kAxisX, vjoy::kAxisY, vjoy::kAxisZ, vjoy::kAxisRz};

std::wstring RegistryText(HKEY key, const wchar_t* subKey, const wchar_t* name) {
  DWORD size = 0;
  if (RegGetValueW(key, subKey, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS ||
      size < sizeof(wchar_t)) {
    return {};
  }
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(key, subKey, name, RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS)
    return {};
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

// The feeder interface's functions, taken by name from the loaded library.
struct Api {
  vjoy::EnabledFunction enabled = nullptr;
  vjoy::StatusFunction status = nullptr;
  vjoy::AcquireFunction acquire = nullptr;
  vjoy::RelinquishFunction relinquish = nullptr;
  vjoy::UpdateFunction update = nullptr;
  vjoy::ButtonCountFunction buttons = nullptr;
  vjoy::AxisExistsFunction axisExists = nullptr;
  vjoy::AxisLimitFunction axisMin = nullptr;
  vjoy::AxisLimitFunction axisMax = nullptr;

  // False, naming the first export missing, when the library is not the feeder interface.
  bool Take(HMODULE module, std::string& missing) {
    const auto take = [&](auto& function, const char* name) {
      // FARPROC and the interface's functions are all plain function pointers.
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
          reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
      if (function == nullptr && missing.empty()) missing = name;
    };
    take(enabled, "vJoyEnabled");
    take(status, "GetVJDStatus");
    take(acquire, "AcquireVJD");
    take(relinquish, "RelinquishVJD");
    take(update, "UpdateVJD");
    take(buttons, "GetVJDButtonNumber");
    take(axisExists, "GetVJDAxisExist");
    take(axisMin, "GetVJDAxisMin");
    take(axisMax, "GetVJDAxisMax");
    return missing.empty();
  }
};

class VJoyJoystick final : public JoystickDevice {
 public:
  ~VJoyJoystick() override {
    // Free again for another feeder or the next start.
    if (device_ != 0) api_.relinquish(device_);
  }

  bool Open() override {
    if (!LoadInterface()) return false;
    if (!api_.enabled()) {
      Log("vJoy is installed but not enabled");
      return false;
    }
    for (UINT device = vjoy::kFirstDevice; device <= vjoy::kLastDevice; ++device) {
      if (Take(device)) return true;
    }
    Log("no vJoy device is free with the axes X, Y, Z and Rz and " +
        std::to_string(kButtonsNeeded) + " buttons");
    return false;
  }

  bool Send(const JoystickReport& report) override {
    if (device_ == 0) return false;
    vjoy::Position position{};
    position.bDevice = static_cast<BYTE>(device_);
    // Hats the device may have stay centred: 0 would point them north.
    for (DWORD& hat : position.bHats) hat = 0xFFFFFFFF;
    LONG* const axes[] = {&position.wAxisX, &position.wAxisY, &position.wAxisZ,
                          &position.wAxisZRot};
    for (std::size_t n = 0; n < kAxes.size(); ++n) {
      *axes[n] = VJoyAxisValue(report.Analog[n], minimum_[n], maximum_[n]);
    }
    for (int button = 0; button < kButtonsNeeded; ++button) {
      if (report.Digital[button] != 0) position.lButtons |= 1L << button;
    }
    if (api_.update(device_, &position)) return true;
    Log("vJoy device " + std::to_string(device_) + " refused a report");
    return false;
  }

 private:
  bool LoadInterface() {
    // Without the program's own folder a bare name would be searched for, the current folder
    // included.
    const std::wstring folder = ProgramFolder();
    if (!folder.empty()) module_.reset(LoadModuleAt(folder + kLibraryName));
    if (!module_) {
      const std::wstring installed = InstalledVJoyLibrary();
      if (installed.empty()) {
        Log("no vJoyInterface.dll beside the program, and vJoy is not "
            "installed");
        return false;
      }
      module_.reset(LoadModuleAt(installed));
      if (!module_) {
        LogSystemFailure("cannot load vJoy's vJoyInterface.dll", GetLastError());
        return false;
      }
    }
    std::string missing;
    if (!api_.Take(module_.get(), missing)) {
      Log("vJoyInterface.dll lacks " + missing);
      return false;
    }
    return true;
  }

  // The device when it is free (or already ours), has what the report needs, and is acquired.
  bool Take(UINT device) {
    const vjoy::Status status = api_.status(device);
    if (status != vjoy::kFree && status != vjoy::kOwn) return false;
    const std::string name = "vJoy device " + std::to_string(device);
    for (std::size_t n = 0; n < kAxes.size(); ++n) {
      if (!api_.axisExists(device, kAxes[n]) || !api_.axisMin(device, kAxes[n], &minimum_[n]) ||
          !api_.axisMax(device, kAxes[n], &maximum_[n])) {
        Log(name + " lacks an axis of X, Y, Z and Rz; passed over");
        return false;
      }
    }
    if (api_.buttons(device) < kButtonsNeeded) {
      Log(name + " has fewer than " + std::to_string(kButtonsNeeded) + " buttons; passed over");
      return false;
    }
    if (status == vjoy::kFree && !api_.acquire(device)) {
      Log(name + " could not be acquired; passed over");
      return false;
    }
    device_ = device;
    return true;
  }

  // Goes after the device is relinquished, which calls into it.
  HandleOwner<HMODULE, FreeLibrary> module_;
  Api api_;
  UINT device_ = 0;  // 0: none acquired
  std::array<LONG, 4> minimum_{};
  std::array<LONG, 4> maximum_{};
};

}  // namespace

LONG VJoyAxisValue(std::int32_t value, LONG minimum, LONG maximum) {
  const std::int32_t clamped = std::clamp(value, kAxisLowest, kAxisHighest);
  const double share = static_cast<double>(clamped - kAxisLowest) / (kAxisHighest - kAxisLowest);
  return minimum + static_cast<LONG>(std::lround(share * (static_cast<double>(maximum) - minimum)));
}

std::wstring InstalledVJoyLibrary() {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ | KEY_WOW64_64KEY, &opened) !=
      ERROR_SUCCESS) {
    return {};
  }
  const HandleOwner<HKEY, RegCloseKey> key(opened);
  const HKEY uninstall = key.get();
  std::wstring found;
  wchar_t name[256];
  for (DWORD index = 0; found.empty(); ++index) {
    DWORD length = static_cast<DWORD>(std::size(name));
    if (RegEnumKeyExW(uninstall, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    const std::wstring displayName = RegistryText(uninstall, name, L"DisplayName");
    if (!displayName.starts_with(std::wstring_view(L"vJoy"))) continue;
    std::wstring folder = RegistryText(uninstall, name, L"InstallLocation");
    if (folder.empty()) continue;
    if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    found = folder + L"x64\\" + kLibraryName;
  }
  return found;
}

std::unique_ptr<JoystickDevice> CreateVJoyJoystick() {
  return std::make_unique<VJoyJoystick>();
}

}  // namespace stickvane::platform
