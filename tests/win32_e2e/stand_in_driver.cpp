#include "stand_in_driver.h"

#include <cstring>

#include "stand_in_protocol.h"
#include "wait.h"

namespace stickvane::e2e {

namespace {

// The service name the driver's own test installs it under: one definition in the prefix,
// whichever test runs first.
constexpr wchar_t kServiceName[] = L"VextorStandIn";

class ScHandle {
 public:
  explicit ScHandle(SC_HANDLE handle) : handle_(handle) {}
  ~ScHandle() {
    if (handle_ != nullptr) CloseServiceHandle(handle_);
  }
  ScHandle(const ScHandle&) = delete;
  ScHandle& operator=(const ScHandle&) = delete;
  SC_HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  SC_HANDLE handle_;
};

DWORD CurrentState(SC_HANDLE service) {
  SERVICE_STATUS status{};
  if (!QueryServiceStatus(service, &status)) return 0;
  return status.dwCurrentState;
}

SC_HANDLE OpenOrInstall(SC_HANDLE manager, const std::wstring& driverPath) {
  SC_HANDLE service = OpenServiceW(manager, kServiceName, SERVICE_ALL_ACCESS);
  if (service != nullptr) return service;
  return CreateServiceW(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS,
                        SERVICE_KERNEL_DRIVER, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                        driverPath.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

StandInDriver::~StandInDriver() {
  if (device_ != INVALID_HANDLE_VALUE) CloseHandle(device_);
}

bool StandInDriver::Fail(const std::string& what) {
  error_ = what + ": error " + std::to_string(GetLastError());
  return false;
}

bool StandInDriver::Start() {
  ScHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!manager) return Fail("OpenSCManager");
  ScHandle service(OpenOrInstall(manager.get(), driverPath_));
  if (!service) return Fail("install the driver as a service");
  if (CurrentState(service.get()) != SERVICE_RUNNING && !StartServiceW(service.get(), 0, nullptr))
    return Fail("StartService");
  if (!WaitUntil([&] { return CurrentState(service.get()) == SERVICE_RUNNING; }, kEventTimeoutMs))
    return Fail("the driver did not reach the running state");
  return true;
}

bool StandInDriver::Stop() {
  if (device_ != INVALID_HANDLE_VALUE) {
    CloseHandle(device_);
    device_ = INVALID_HANDLE_VALUE;
  }
  ScHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!manager) return Fail("OpenSCManager");
  ScHandle service(OpenServiceW(manager.get(), kServiceName, SERVICE_ALL_ACCESS));
  if (!service) return true;  // never installed, so not running
  if (CurrentState(service.get()) == SERVICE_STOPPED) return true;
  SERVICE_STATUS status{};
  if (!ControlService(service.get(), SERVICE_CONTROL_STOP, &status) &&
      GetLastError() != ERROR_SERVICE_NOT_ACTIVE)
    return Fail("ControlService(stop)");
  if (!WaitUntil([&] { return CurrentState(service.get()) == SERVICE_STOPPED; }, kEventTimeoutMs))
    return Fail("the driver did not stop");
  return true;
}

bool StandInDriver::Control(DWORD code, const void* in, DWORD inSize, void* out, DWORD outSize,
                            DWORD* returned) {
  // The test's own handle, opened as the program opens its own.
  if (device_ == INVALID_HANDLE_VALUE) {
    device_ = CreateFileA("\\\\.\\VextorIOCTL1", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    if (device_ == INVALID_HANDLE_VALUE) return Fail("open the driver's control device");
  }
  DWORD ignored = 0;
  if (!DeviceIoControl(device_, code, const_cast<void*>(in), inSize, out, outSize,
                       returned ? returned : &ignored, nullptr))
    return Fail("DeviceIoControl " + std::to_string(code));
  return true;
}

bool StandInDriver::ReadLog(unsigned first, DriverLog& log) {
  log = DriverLog{};
  std::vector<unsigned char> buffer(sizeof(StandInLogHeader) + 256 * STAND_IN_REPORT_SIZE);
  for (;;) {
    ULONG index = first + static_cast<unsigned>(log.reports.size());
    DWORD returned = 0;
    std::memcpy(buffer.data(), &index, sizeof index);
    if (!Control(STAND_IN_READ_LOG, buffer.data(), sizeof index, buffer.data(),
                 static_cast<DWORD>(buffer.size()), &returned))
      return false;
    StandInLogHeader header;
    std::memcpy(&header, buffer.data(), sizeof header);
    if (returned != sizeof header + header.reports * STAND_IN_REPORT_SIZE) {
      error_ = "a log answer of the wrong size";
      return false;
    }
    if (header.first != index) {
      error_ = "the reports from " + std::to_string(index) + " on were overwritten";
      return false;
    }
    log.requests = header.requests;
    log.taken = header.taken;
    for (unsigned i = 0; i < header.reports; ++i) {
      JoystickReport report;
      std::memcpy(&report, buffer.data() + sizeof header + i * STAND_IN_REPORT_SIZE, sizeof report);
      log.reports.push_back(report);
    }
    if (header.reports == 0 || first + log.reports.size() >= header.taken) return true;
  }
}

bool StandInDriver::TakenAt(unsigned index, long long& counter) {
  ULONG value = index;
  LONGLONG at = 0;
  DWORD returned = 0;
  // The index and the answer share the buffer, as with every buffered request.
  unsigned char buffer[sizeof at] = {};
  std::memcpy(buffer, &value, sizeof value);
  if (!Control(STAND_IN_TAKEN_AT, buffer, sizeof value, buffer, sizeof buffer, &returned))
    return false;
  if (returned != sizeof at) {
    error_ = "report " + std::to_string(index) + " is not in the log";
    return false;
  }
  std::memcpy(&at, buffer, sizeof at);
  counter = at;
  return true;
}

bool StandInDriver::FailRequest(unsigned n, unsigned& number) {
  ULONG value = n;
  ULONG failing = 0;
  DWORD returned = 0;
  if (!Control(STAND_IN_FAIL_NTH, &value, sizeof value, &failing, sizeof failing, &returned))
    return false;
  number = failing;
  return returned == sizeof failing;
}

}  // namespace stickvane::e2e
