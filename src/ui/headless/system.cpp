// Start and end, tool tips and regional settings of the headless backend.
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/headless/headless.h"
#include "ui/headless/headless_parts.h"

namespace stickvane::ui {

namespace {
char gDecimalSeparator = '.';
HintTimings gHintTimings;
}  // namespace

namespace backend {

void Initialise() {}
void Shutdown() {}

void ApplyHintTimings(const HintTimings& timings) {
  gHintTimings = timings;
}

char DecimalSeparator() {
  return gDecimalSeparator;
}

}  // namespace backend

namespace headless {

const HintTimings& LastHintTimings() {
  return gHintTimings;
}

void SetDecimalSeparator(char separator) {
  gDecimalSeparator = separator;
}

void ResetSystem() {
  gDecimalSeparator = '.';
  gHintTimings = HintTimings{};
}

void Reset() {
  ResetMessageLoop();
  ResetModalWindows();
  ResetSystem();
}

}  // namespace headless
}  // namespace stickvane::ui
