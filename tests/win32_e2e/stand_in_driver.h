#pragma once
// The stand-in joystick driver as a test drives it: installed as a kernel service of the Wine
// prefix, started and stopped through the service manager, and asked through its control
// device for every report it took.
#include <windows.h>

#include <string>
#include <vector>

#include "emulation/joystick_report.h"

namespace stickvane::e2e {

struct DriverLog {
  unsigned requests = 0;                // set-state requests received, failed ones included
  unsigned taken = 0;                   // reports taken
  std::vector<JoystickReport> reports;  // those taken from the index asked for on
};

class StandInDriver {
 public:
  // `driverPath`: the driver image, a Windows path.
  explicit StandInDriver(std::wstring driverPath) : driverPath_(std::move(driverPath)) {}
  ~StandInDriver();
  StandInDriver(const StandInDriver&) = delete;
  StandInDriver& operator=(const StandInDriver&) = delete;

  // Both return false, with the reason in Error(), when the service manager refuses.
  bool Start();
  bool Stop();
  const std::string& Error() const { return error_; }

  // The counters and the reports taken from index `first` on.
  bool ReadLog(unsigned first, DriverLog& log);
  // The n-th set-state request from now on fails (1: the next one); `number` is its count as
  // DriverLog::requests counts.
  bool FailRequest(unsigned n, unsigned& number);
  // When the driver took report `index`, on QueryPerformanceCounter's clock; false when the
  // report is no longer (or not yet) in its log.
  bool TakenAt(unsigned index, long long& counter);

 private:
  bool Control(DWORD code, const void* in, DWORD inSize, void* out, DWORD outSize, DWORD* returned);
  bool Fail(const std::string& what);

  std::wstring driverPath_;
  std::string error_;
  HANDLE device_ = INVALID_HANDLE_VALUE;
};

}  // namespace stickvane::e2e
