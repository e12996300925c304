#include "platform/joystick_device.h"

#include <windows.h>

namespace stickvane::platform {

namespace {

constexpr char kControlDevicePath[] = "\\\\.\\VextorIOCTL1";
// Device type 0x22 (unknown), function 0, buffered, any access.
constexpr DWORD kSetStateRequest = 0x220000;

class DriverJoystick final : public JoystickDevice {
 public:
  // The handle is deliberately never closed: the joystick keeps its last report for as long
  // as the program runs, and the system closes the handle when the process ends.
  bool Open() override {
    device_ = CreateFileA(kControlDevicePath, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    return device_ != INVALID_HANDLE_VALUE;
  }

  bool Send(const JoystickReport& report) override {
    if (device_ == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    // The input buffer is only read; the signature takes a non-const pointer.
    return DeviceIoControl(device_, kSetStateRequest, const_cast<JoystickReport*>(&report),
                           sizeof report, nullptr, 0, &returned, nullptr) != 0;
  }

 private:
  HANDLE device_ = INVALID_HANDLE_VALUE;
};

}  // namespace

std::unique_ptr<JoystickDevice> CreateVirtualJoystick() {
  return std::make_unique<DriverJoystick>();
}

}  // namespace stickvane::platform
