/* A stand-in for the virtual joystick driver, for tests only. It creates the control device
 * the program opens, takes its set-state request and records what it is sent, so a test can
 * follow a report from the program through the system's real device I/O into a driver.
 * Besides the set-state request it answers requests of its own, for the tests: read the last
 * report, read the log of every report taken, say when a report was taken, fail every
 * set-state request from now on (or stop failing), and fail one chosen set-state request. */
#include <ddk/wdm.h>

#include "stand_in_protocol.h"

static PDEVICE_OBJECT gDevice;
static KSPIN_LOCK gLock;
static StandInRecord gRecord;
static BOOLEAN gFailing;
static ULONG gRequests;
static ULONG gFailCountdown; /* 0: no chosen request fails */
static UCHAR gLog[STAND_IN_LOG_CAPACITY][STAND_IN_REPORT_SIZE];
static LONGLONG gTakenAt[STAND_IN_LOG_CAPACITY];

static void CopyBytes(void* to, const void* from, ULONG size) {
  UCHAR* out = to;
  const UCHAR* in = from;
  for (ULONG i = 0; i < size; ++i) out[i] = in[i];
}

static NTSTATUS Complete(PIRP irp, NTSTATUS status, ULONG_PTR information) {
  irp->IoStatus.Status = status;
  irp->IoStatus.Information = information;
  IoCompleteRequest(irp, IO_NO_INCREMENT);
  return status;
}

static NTSTATUS NTAPI OpenOrClose(PDEVICE_OBJECT device, PIRP irp) {
  (void)device;
  return Complete(irp, STATUS_SUCCESS, 0);
}

static ULONG ReadUlong(const void* buffer, ULONG size, ULONG* value) {
  if (buffer == NULL || size != sizeof(ULONG)) return 0;
  CopyBytes(value, buffer, sizeof(ULONG));
  return 1;
}

static NTSTATUS SetState(const void* report, ULONG size) {
  LONGLONG now = KeQueryPerformanceCounter(NULL).QuadPart;
  KIRQL irql;
  KeAcquireSpinLock(&gLock, &irql);
  /* Every request counts, so a test can tell that none was made at all. */
  ++gRequests;
  BOOLEAN chosen = gFailCountdown != 0 && --gFailCountdown == 0;
  NTSTATUS status;
  if (report == NULL || size != STAND_IN_REPORT_SIZE) {
    /* Only a whole report is taken: anything else would leave the joystick half-updated. */
    status = STATUS_INVALID_PARAMETER;
  } else if (gFailing || chosen) {
    status = STATUS_DEVICE_NOT_READY;
  } else {
    CopyBytes(gRecord.last, report, STAND_IN_REPORT_SIZE);
    CopyBytes(gLog[gRecord.count % STAND_IN_LOG_CAPACITY], report, STAND_IN_REPORT_SIZE);
    gTakenAt[gRecord.count % STAND_IN_LOG_CAPACITY] = now;
    ++gRecord.count;
    status = STATUS_SUCCESS;
  }
  KeReleaseSpinLock(&gLock, irql);
  return status;
}

/* Buffered: the index asked for is read from the buffer before the answer overwrites it. */
static NTSTATUS ReadLog(void* buffer, ULONG inSize, ULONG outSize, ULONG_PTR* written) {
  ULONG first;
  *written = 0;
  if (!ReadUlong(buffer, inSize, &first) || outSize < sizeof(StandInLogHeader)) {
    return STATUS_INVALID_PARAMETER;
  }
  StandInLogHeader header;
  UCHAR* out = (UCHAR*)buffer + sizeof header;
  ULONG room = (outSize - sizeof header) / STAND_IN_REPORT_SIZE;
  KIRQL irql;
  KeAcquireSpinLock(&gLock, &irql);
  ULONG taken = gRecord.count;
  ULONG oldest = taken > STAND_IN_LOG_CAPACITY ? taken - STAND_IN_LOG_CAPACITY : 0;
  if (first < oldest) first = oldest;
  if (first > taken) first = taken;
  ULONG count = taken - first < room ? taken - first : room;
  for (ULONG i = 0; i < count; ++i) {
    CopyBytes(out + i * STAND_IN_REPORT_SIZE, gLog[(first + i) % STAND_IN_LOG_CAPACITY],
              STAND_IN_REPORT_SIZE);
  }
  header.requests = gRequests;
  header.taken = taken;
  header.first = first;
  header.reports = count;
  KeReleaseSpinLock(&gLock, irql);
  CopyBytes(buffer, &header, sizeof header);
  *written = sizeof header + count * STAND_IN_REPORT_SIZE;
  return STATUS_SUCCESS;
}

static NTSTATUS NTAPI Control(PDEVICE_OBJECT device, PIRP irp) {
  (void)device;
  PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
  ULONG code = stack->Parameters.DeviceIoControl.IoControlCode;
  ULONG inSize = stack->Parameters.DeviceIoControl.InputBufferLength;
  ULONG outSize = stack->Parameters.DeviceIoControl.OutputBufferLength;
  /* Buffered requests: input and output share one system buffer. */
  void* buffer = irp->AssociatedIrp.SystemBuffer;
  KIRQL irql;
  ULONG value;
  ULONG_PTR written;
  NTSTATUS status;
  switch (code) {
    case STAND_IN_SET_STATE:
      return Complete(irp, SetState(buffer, inSize), 0);
    case STAND_IN_READ_RECORD:
      if (buffer == NULL || outSize < sizeof gRecord) {
        return Complete(irp, STATUS_BUFFER_TOO_SMALL, 0);
      }
      KeAcquireSpinLock(&gLock, &irql);
      CopyBytes(buffer, &gRecord, sizeof gRecord);
      KeReleaseSpinLock(&gLock, irql);
      return Complete(irp, STATUS_SUCCESS, sizeof gRecord);
    case STAND_IN_FAIL:
      if (!ReadUlong(buffer, inSize, &value)) return Complete(irp, STATUS_INVALID_PARAMETER, 0);
      KeAcquireSpinLock(&gLock, &irql);
      gFailing = value != 0;
      KeReleaseSpinLock(&gLock, irql);
      return Complete(irp, STATUS_SUCCESS, 0);
    case STAND_IN_READ_LOG:
      status = ReadLog(buffer, inSize, outSize, &written);
      return Complete(irp, status, written);
    case STAND_IN_TAKEN_AT: {
      if (!ReadUlong(buffer, inSize, &value) || outSize < sizeof(LONGLONG)) {
        return Complete(irp, STATUS_INVALID_PARAMETER, 0);
      }
      KeAcquireSpinLock(&gLock, &irql);
      ULONG taken = gRecord.count;
      BOOLEAN kept = value < taken && taken - value <= STAND_IN_LOG_CAPACITY;
      LONGLONG at = kept ? gTakenAt[value % STAND_IN_LOG_CAPACITY] : 0;
      KeReleaseSpinLock(&gLock, irql);
      if (!kept) return Complete(irp, STATUS_SUCCESS, 0);
      CopyBytes(buffer, &at, sizeof at);
      return Complete(irp, STATUS_SUCCESS, sizeof at);
    }
    case STAND_IN_FAIL_NTH: {
      if (!ReadUlong(buffer, inSize, &value)) return Complete(irp, STATUS_INVALID_PARAMETER, 0);
      KeAcquireSpinLock(&gLock, &irql);
      gFailCountdown = value;
      /* Taken under the lock, so the answer names the very request that fails even while
       * another program keeps sending. */
      ULONG number = value != 0 ? gRequests + value : 0;
      KeReleaseSpinLock(&gLock, irql);
      if (outSize < sizeof number) return Complete(irp, STATUS_SUCCESS, 0);
      CopyBytes(buffer, &number, sizeof number);
      return Complete(irp, STATUS_SUCCESS, sizeof number);
    }
    default:
      return Complete(irp, STATUS_INVALID_DEVICE_REQUEST, 0);
  }
}

static void NTAPI Unload(PDRIVER_OBJECT driver) {
  (void)driver;
  UNICODE_STRING link;
  RtlInitUnicodeString(&link, L"\\DosDevices\\VextorIOCTL1");
  IoDeleteSymbolicLink(&link);
  if (gDevice != NULL) IoDeleteDevice(gDevice);
  gDevice = NULL;
}

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driver, PUNICODE_STRING registryPath) {
  (void)registryPath;
  KeInitializeSpinLock(&gLock);
  UNICODE_STRING device;
  RtlInitUnicodeString(&device, L"\\Device\\VextorIOCTL1");
  NTSTATUS status = IoCreateDevice(driver, 0, &device, FILE_DEVICE_UNKNOWN, 0, FALSE, &gDevice);
  if (!NT_SUCCESS(status)) return status;
  UNICODE_STRING link;
  RtlInitUnicodeString(&link, L"\\DosDevices\\VextorIOCTL1");
  status = IoCreateSymbolicLink(&link, &device);
  if (!NT_SUCCESS(status)) {
    IoDeleteDevice(gDevice);
    gDevice = NULL;
    return status;
  }
  gDevice->Flags |= DO_BUFFERED_IO;
  driver->MajorFunction[IRP_MJ_CREATE] = OpenOrClose;
  driver->MajorFunction[IRP_MJ_CLOSE] = OpenOrClose;
  driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = Control;
  driver->DriverUnload = Unload;
  return STATUS_SUCCESS;
}
