#include "emulation/joystick_report.h"

namespace stickvane {

void FillReportHeader(JoystickReport& report) {
  report.Signature = kReportSignature;
  report.NumAnalog = kReportAnalogCount;
  report.NumDigital = kReportDigitalCount;
}

}  // namespace stickvane
