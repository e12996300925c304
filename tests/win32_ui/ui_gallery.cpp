// The program's own windows as it lays them out, with its longest texts, for a screenshot: the
// main window on the page given on the command line and the capture window beside it, shown
// until the marker file given with it is removed (or half a minute has passed). Nothing starts
// behind them: no hooks, no joystick.
//
//   ui_gallery.exe <page index> <marker file>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/main_form.h"
#include "app/scan_key_form.h"
#include "keys/assignment_slots.h"
#include "ui/application.h"
#include "ui/backend.h"

namespace stickvane {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMarkerWait = std::chrono::seconds(30);

// What a user may have set: the longest condition and action, the largest percent, keys in the
// first slots, and the test page's values after a tick.
void ShowLongestTexts(TfrmMain& form) {
  form.Find<ui::ComboBox>("cbxLeft1When")->SetItemIndex(7);
  form.Find<ui::ComboBox>("cbxLeft1Joy")->SetItemIndex(6);
  form.Find<ui::UpDown>("updnLeft1")->SetPosition(400);
  form.Find<ui::ComboBox>("cbxLeft2When")->SetItemIndex(1);
  form.Find<ui::ComboBox>("cbxLeft2Joy")->SetItemIndex(1);
  const char* keys[] = {"(Button3)", "(RCtrl)", "(LShift)"};
  for (int i = 0; i < 3; ++i) {
    const AssignmentSlot& slot = kAssignmentSlots[i + 1];
    form.Find<ui::SpeedButton>(std::string(slot.defineButton))->SetCaption(keys[i]);
  }
  auto* mouse = form.Find<ui::StringGrid>("sgrdMouseTest");
  mouse->SetCell(1, 0, "512");
  mouse->SetCell(1, 3, "0.500000");
  mouse->SetCell(1, 6, "Pressed");
  auto* joystick = form.Find<ui::StringGrid>("sgrdJoyTest");
  joystick->SetCell(1, 0, "16384");
  joystick->SetCell(1, 4, "Pressed");
}

// The windows' messages, for a twentieth of a second. (The header of this program's own
// records may not follow windows.h, so nothing here waits on the system's own.)
void PumpAWhile() {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ui::backend::ProcessMessages();
}

int Run(int page, const std::string& marker) {
  ui::Application application;
  application.SetTitle("Stickvane");
  TfrmMain form{TfrmMain::LayoutOnly{}};
  TfrmScanKey capture;
  application.SetMainForm(&form);
  form.InitialiseFootnotes();
  form.InitialiseTestLabels();
  ShowLongestTexts(form);
  form.Find<ui::PageControl>("pgxMain")->SetActivePageIndex(page);

  form.Show();
  capture.SetPosition(ui::FormPosition::Designed);
  capture.SetBounds(640, 20, capture.Width(), capture.Height());
  capture.Show();
  const auto shown = Clock::now();
  // Let everything paint before saying so.
  while (Clock::now() - shown < std::chrono::seconds(1)) PumpAWhile();
  if (FILE* file = std::fopen(marker.c_str(), "w")) {
    std::fputs("shown\n", file);
    std::fclose(file);
  }
  std::error_code error;
  while (std::filesystem::exists(marker, error) && Clock::now() - shown < kMarkerWait) {
    PumpAWhile();
  }
  return 0;
}

}  // namespace
}  // namespace stickvane

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ui_gallery <page index> <marker file>\n");
    return 2;
  }
  return stickvane::Run(std::atoi(argv[1]), argv[2]);
}
