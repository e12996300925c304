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

// `number`: the count of the request that will fail.
bool FailNth(HANDLE device, ULONG n, ULONG& number) {
  DWORD returned = 0;
  return DeviceIoControl(device, STAND_IN_FAIL_NTH, &n, sizeof n, &number, sizeof number, &returned,
                         nullptr) != 0 &&
         returned == sizeof number;
}

struct Log {
  StandInLogHeader header;
  unsigned char reports[8][STAND_IN_REPORT_SIZE];
};

bool ReadLog(HANDLE device, ULONG first, Log& log) {
  DWORD returned = 0;
  return DeviceIoControl(device, STAND_IN_READ_LOG, &first, sizeof first, &log, sizeof log,
                         &returned, nullptr) != 0 &&
         returned == sizeof log.header + log.header.reports * STAND_IN_REPORT_SIZE;
}

// When the driver took report `index`, on QueryPerformanceCounter's clock; false when it is not
// in the log.
bool TakenAt(HANDLE device, ULONG index, LONGLONG& at) {
  unsigned char buffer[sizeof at] = {};
  std::memcpy(buffer, &index, sizeof index);
  DWORD returned = 0;
  if (!DeviceIoControl(device, STAND_IN_TAKEN_AT, buffer, sizeof index, buffer, sizeof buffer,
                       &returned, nullptr) ||
      returned != sizeof at) {
    return false;
  }
  std::memcpy(&at, buffer, sizeof at);
  return true;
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

  // The log holds every report taken, in order, and counts the requests that failed too.
  Log log{};
  Check(ReadLog(device, 0, log) && log.header.first == 0 && log.header.reports == 2 &&
            log.header.taken == 2 && log.header.requests == 4 &&
            std::memcmp(log.reports[0], centred, STAND_IN_REPORT_SIZE) == 0 &&
            std::memcmp(log.reports[1], pressed, STAND_IN_REPORT_SIZE) == 0,
        "the log holds both reports taken; four requests were made");

  ULONG failing = 0;
  Check(FailNth(device, 2, failing) && failing == 6,
        "ask the driver to fail the second request from now: the sixth");
  Check(Send(device, centred, sizeof centred), "the first request after it succeeds");
  Check(!Send(device, pressed, sizeof pressed), "the second fails");
  Check(Send(device, pressed, sizeof pressed), "the third succeeds: only one request fails");
  Check(ReadLog(device, 2, log) && log.header.first == 2 && log.header.reports == 2 &&
            log.header.taken == 4 && log.header.requests == 7 &&
            std::memcmp(log.reports[0], centred, STAND_IN_REPORT_SIZE) == 0 &&
            std::memcmp(log.reports[1], pressed, STAND_IN_REPORT_SIZE) == 0,
        "the log from index 2 holds the two reports taken since");

  // Each report's time of taking is on the caller's clock: between the moments before and
  // after its request.
  LARGE_INTEGER before{};
  LARGE_INTEGER after{};
  QueryPerformanceCounter(&before);
  Check(Send(device, centred, sizeof centred), "a fifth report");
  QueryPerformanceCounter(&after);
  LONGLONG at = 0;
  Check(TakenAt(device, 4, at) && at >= before.QuadPart && at <= after.QuadPart,
        "the fifth report was taken while its request was made");
  Check(TakenAt(device, 0, at) && at > 0 && at < before.QuadPart,
        "the first report was taken earlier");
  Check(!TakenAt(device, 5, at), "a report not yet taken has no time");

  std::printf("%d failed\n", gFailures);
  return gFailures == 0 ? 0 : 1;
}
