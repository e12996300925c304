#pragma once
// The layout rules the main window is built by, apart from its event wiring: a label's planned
// size, a mapping row, a help memo, a button of the bottom row. The main window, the Win32
// gallery and the toolkits' contract tests build their controls with these.
#include <string>

#include "ui/combo_box.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/speed_button.h"
#include "ui/up_down.h"

namespace stickvane {

// The area a page of the main window's page control gives its controls.
inline constexpr int kPageWidth = 592;
inline constexpr int kPageHeight = 344;

// Labels fit themselves to their caption on a real display; this is the size the layout plans
// for, at 8 points of the windows' font.
ui::Label& AddLabel(ui::Control& parent, std::string name, int left, int top, std::string caption);

// The controls of one mapping row: "n)" [condition] [action] "with" [percent] "% effect".
struct MappingRowControls {
  ui::Label* lblRow = nullptr;
  ui::ComboBox* cbxWhen = nullptr;
  ui::ComboBox* cbxJoy = nullptr;
  ui::Label* lblEffect = nullptr;
  ui::Edit* edtEffect = nullptr;
  ui::UpDown* updn = nullptr;
  ui::Label* lblPercent = nullptr;
};

// Row `row` (from 0) of a mapping page whose controls' names carry `prefix` ("Left": lblLeft1,
// cbxLeft1When, ...), with the condition and action lists and the default percent; no events
// are wired.
MappingRowControls BuildMappingRow(ui::Control& group, const std::string& prefix, int row);

// The read-only help text at the foot of a page.
ui::Memo& AddHelpMemo(ui::Control& parent, std::string name);

// A button of the row at the foot of the main window.
ui::SpeedButton& AddBottomButton(ui::Control& form, std::string name, int left, std::string caption,
                                 std::string hint);

}  // namespace stickvane
