/* A stand-in for the virtual joystick driver, for tests only. It creates the control device
 * the program opens, takes its set-state request and records what it is sent, so a test can
 * follow a report from the program through the system's real device I/O into a driver.
 * Besides the set-state request it answers two of its own, for the tests: read the record,
 * and fail every set-state request from now on (or stop failing). */
#include <ddk/wdm.h>

#include "stand_in_protocol.h"

static PDEVICE_OBJECT gDevice;
static KSPIN_LOCK gLock;
static StandInRecord gRecord;
static BOOLEAN gFailing;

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

static NTSTATUS SetState(const void* report, ULONG size) {
  /* Only a whole report is taken: anything else would leave the joystick half-updated. */
  if (report == NULL || size != STAND_IN_REPORT_SIZE) return STATUS_INVALID_PARAMETER;
  KIRQL irql;
  KeAcquireSpinLock(&gLock, &irql);
  NTSTATUS status = STATUS_DEVICE_NOT_READY;
  if (!gFailing) {
    CopyBytes(gRecord.last, report, STAND_IN_REPORT_SIZE);
    ++gRecord.count;
    status = STATUS_SUCCESS;
  }
  KeReleaseSpinLock(&gLock, irql);
  return status;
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
    case STAND_IN_FAIL: {
      if (buffer == NULL || inSize != sizeof(ULONG)) {
        return Complete(irp, STATUS_INVALID_PARAMETER, 0);
      }
      ULONG fail;
      CopyBytes(&fail, buffer, sizeof fail);
      KeAcquireSpinLock(&gLock, &irql);
      gFailing = fail != 0;
      KeReleaseSpinLock(&gLock, irql);
      return Complete(irp, STATUS_SUCCESS, 0);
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
