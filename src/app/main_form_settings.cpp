// The configuration as the controls hold it: compiling it, the presets, saving and loading.
#include <string>

#include "app/main_form.h"
#include "config/config_file.h"
#include "config/presets.h"
#include "config/settings_compiler.h"
#include "keys/key_names.h"
#include "platform/utf8_path.h"

namespace stickvane {

Settings TfrmMain::ReadSettings() const {
  Settings settings;
  for (int page = 0; page < kMappingPageCount; ++page) {
    for (int row = 0; row < kRowsPerPage; ++row) {
      const MappingRowControls& controls = rows_[page][row];
      settings.rows[page][row] = {controls.cbxWhen->ItemIndex(), controls.cbxJoy->ItemIndex(),
                                  controls.updn->Position()};
    }
  }
  settings.wheelSteps = updnWheelSteps_->Position();
  for (int cell = 0; cell < kAssignmentSlotCount; ++cell) {
    settings.keyCodes[cell] = defineButtons_[cell]->Spacing();
  }
  settings.response = response_;
  return settings;
}

void TfrmMain::sbnConfigApplyClick(ui::Component* sender) {
  Settings settings = ReadSettings();

  std::optional<MappingControlId> senderId;
  for (int page = 0; page < kMappingPageCount && !senderId; ++page) {
    for (int row = 0; row < kRowsPerPage; ++row) {
      if (sender == rows_[page][row].cbxWhen) {
        senderId =
            MappingControlId{static_cast<MappingPage>(page), row, MappingControlKind::Condition};
        break;
      }
    }
  }
  // Setting a box in code starts no compilation of its own.
  if (ApplySenderRule(settings, senderId)) {
    rows_[static_cast<int>(senderId->page)][senderId->row].cbxJoy->SetItemIndex(0);
  }

  ApplySettings(settings, false);
}

void TfrmMain::ApplySettings(const Settings& settings, bool wholeSetup) {
  engine_.Apply(CompileAll(settings), wholeSetup);
}

void TfrmMain::TakeWholeSetup(const Settings& settings) {
  WriteSettings(settings);
  // What the controls hold, as every apply takes it.
  ApplySettings(ReadSettings(), true);
}

void TfrmMain::WriteRow(MappingPage page, int row, const MappingRow& values) {
  const MappingRowControls& controls = rows_[static_cast<int>(page)][row];
  controls.cbxWhen->SetItemIndex(values.condition);
  controls.cbxJoy->SetItemIndex(values.action);
  controls.edtEffect->SetText(std::to_string(values.percent));
  controls.updn->SetPosition(values.percent);
}

void TfrmMain::WriteKeyCode(int cell, std::int32_t code) {
  ui::SpeedButton& button = *defineButtons_[cell];
  button.SetCaption(FormatKeyCode(code, KeyFormatName));
  button.SetSpacing(code);
}

void TfrmMain::WriteSettings(const Settings& settings) {
  for (int page = 0; page < kMappingPageCount; ++page) {
    for (int row = 0; row < kRowsPerPage; ++row) {
      WriteRow(static_cast<MappingPage>(page), row, settings.rows[page][row]);
    }
  }
  updnWheelSteps_->SetPosition(settings.wheelSteps);
  for (int cell = 0; cell < kAssignmentSlotCount; ++cell) {
    WriteKeyCode(cell, settings.keyCodes[cell]);
  }
  response_ = settings.response;
}

void TfrmMain::sbnConfigZeroClick(ui::Component*) {
  WriteSettings(ZeroPreset());
  sbnConfigApplyClick(nullptr);
}

void TfrmMain::sbnConfigDefaultClick(ui::Component* sender) {
  sbnConfigZeroClick(sender);
  WriteSettings(DefaultPreset());
  sbnConfigApplyClick(nullptr);
}

void TfrmMain::sbnConfigSaveClick(ui::Component*) {
  if (!dlgSave_.Execute()) return;
  if (!SaveConfigFile(platform::PathFromUtf8(dlgSave_.FileName()), ReadSettings())) {
    ShowWarning(kSaveFailedMessage);
  }
}

void TfrmMain::sbnConfigLoadClick(ui::Component*) {
  if (!dlgOpen_.Execute()) return;
  LoadConfig(dlgOpen_.FileName());
}

bool TfrmMain::LoadConfig(const std::string& fileName, std::string_view source) {
  // The whole file is read and checked before any control changes.
  const ConfigLoadResult result = LoadConfigFile(platform::PathFromUtf8(fileName));
  if (!result.settings) {
    ShowWarning(LoadFailureMessage(result.error, source));
    return false;
  }
  TakeWholeSetup(*result.settings);
  return true;
}

}  // namespace stickvane
