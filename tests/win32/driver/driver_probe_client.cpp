// Talks to the stand-in driver as the program does: opens the control device with the
// program's parameters, sends reports with the set-state request, and reads back what the
// driver recorded. Prints one line per check; exit code 0 when all pass.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "stand_in_protocol.h"

namespace {

int gFailures = 0;

void Check(bool ok, const char* what) {
  if (ok) {
    std::printf("ok: %s\n", what);
  } else {
    std::printf("FAILED: %s (last error %lu)\n", what, GetLastError());
    ++gFailures;
  }
}

// The report for four axes at `axis` and button `button` (1..8) down, 0 for none.
void MakeReport(unsigned char (&report)[STAND_IN_REPORT_SIZE], int axis, int button) {
  std::memset(report, 0, sizeof report);
  const unsigned char signature[] = {0x43, 0x41, 0x54, 0x53};
  std::memcpy(report, signature, sizeof signature);
  report[4] = 8;
  for (int i = 0; i < 4; ++i) std::memcpy(report + 5 + 4 * i, &axis, 4);
  report[37] = 16;
  if (button > 0) report[38 + button - 1] = 1;
}

bool Send(HANDLE device, const void* report, DWORD size) {
  DWORD returned = 0;
  return DeviceIoControl(device, STAND_IN_SET_STATE, const_cast<void*>(report), size, nullptr, 0,
                         &returned, nullptr) != 0;
}

bool ReadRecord(HANDLE device, StandInRecord& record) {
  DWORD returned = 0;
  return DeviceIoControl(device, STAND_IN_READ_RECORD, nullptr, 0, &record, sizeof record,
                         &returned, nullptr) != 0 &&
         returned == sizeof record;
}

bool SetFailing(HANDLE device, ULONG fail) {
  DWORD returned = 0;
  return DeviceIoControl(device, STAND_IN_FAIL, &fail, sizeof fail, nullptr, 0, &returned,
                         nullptr) != 0;
}

}  // namespace

int main() {
  HANDLE device = CreateFileA("\\\\.\\VextorIOCTL1", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  Check(device != INVALID_HANDLE_VALUE, "open \\\\.\\VextorIOCTL1 for writing");
  if (device == INVALID_HANDLE_VALUE) return 1;

  unsigned char centred[STAND_IN_REPORT_SIZE];
  MakeReport(centred, 16384, 0);
  Check(Send(device, centred, sizeof centred), "send a centred report");
  StandInRecord record{};
  Check(ReadRecord(device, record), "read the record back");
  Check(record.count == 1 && std::memcmp(record.last, centred, STAND_IN_REPORT_SIZE) == 0,
        "the driver holds exactly the report sent");

  unsigned char pressed[STAND_IN_REPORT_SIZE];
  MakeReport(pressed, 1, 3);
  Check(!Send(device, pressed, STAND_IN_REPORT_SIZE - 1), "a short report is refused");
  Check(ReadRecord(device, record) && record.count == 1, "and not recorded");

  Check(SetFailing(device, 1), "ask the driver to fail");
  Check(!Send(device, pressed, sizeof pressed), "a send fails while the driver fails");
  Check(SetFailing(device, 0), "ask the driver to take reports again");
  Check(Send(device, pressed, sizeof pressed), "a send succeeds again");
  Check(ReadRecord(device, record) && record.count == 2 &&
            std::memcmp(record.last, pressed, STAND_IN_REPORT_SIZE) == 0,
        "the driver holds the second report");

  std::printf("%d failed\n", gFailures);
  return gFailures == 0 ? 0 : 1;
}
