#include "platform/joystick_device.h"

#include <windows.h>

#include "platform/win32/system_error.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/vjoy_joystick.h"

namespace stickvane::platform {

namespace {

constexpr char kControlDevicePath[] = "\\\\.\\VextorIOCTL1";
// Device type 0x22 (unknown), function 0, buffered, any access.
constexpr DWORD kSetStateRequest = 0x220000;

class DriverJoystick final : public JoystickDevice {
 public:
  // The handle stays open as long as this object, which the main window keeps until the
  // program ends: the joystick keeps its last report for as long as the program runs.
  bool Open() override {
    const HANDLE handle = CreateFileA(kControlDevicePath, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    const DWORD error = GetLastError();
    device_.reset(handle);
    if (device_) return true;
    // Most often the driver is not installed or not started (error 2).
    LogSystemFailure("cannot open the joystick's control device", error);
    return false;
  }

  bool Send(const JoystickReport& report) override {
    if (!device_) return false;
    DWORD returned = 0;
    // The input buffer is only read; the signature takes a non-const pointer.
    if (DeviceIoControl(device_.get(), kSetStateRequest, const_cast<JoystickReport*>(&report),
                        sizeof report, nullptr, 0, &returned, nullptr) != 0)
      return true;
    LogSystemFailure("the joystick's control device refused a report", GetLastError());
    return false;
  }

 private:
  UniqueHandle device_;
};

// The driver's control device first, exactly as described; only when it cannot be opened,
// vJoy. Each report goes to the one that opened.
class FirstThatOpens final : public JoystickDevice {
 public:
  bool Open() override {
    for (auto& channel : channels_) {
      if (channel->Open()) {
        open_ = channel.get();
        return true;
      }
    }
    return false;
  }

  bool Send(const JoystickReport& report) override {
    return open_ != nullptr && open_->Send(report);
  }

 private:
  std::unique_ptr<JoystickDevice> channels_[2] = {std::make_unique<DriverJoystick>(),
                                                  CreateVJoyJoystick()};
  JoystickDevice* open_ = nullptr;
};

}  // namespace

std::unique_ptr<JoystickDevice> CreateVirtualJoystick() {
  return std::make_unique<FirstThatOpens>();
}

}  // namespace stickvane::platform
