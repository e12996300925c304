#include "config/response_setting_table.h"

#include <stdexcept>

namespace stickvane {

namespace {

std::string FormatTenths(std::int32_t tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

const ResponseSettingRow* FindResponseSetting(std::string_view name) {
  for (const ResponseSettingRow& row : kResponseSettingRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

const ResponseSettingRow& ResponseSettingOfControl(std::string_view control) {
  for (const ResponseSettingRow& row : kResponseSettingRows) {
    if (row.control == control) return row;
  }
  throw std::logic_error("no setting has the control " + std::string(control));
}

std::string FormatSettingValue(const ResponseSettingRow& row, std::int32_t value) {
  switch (row.form) {
    case SettingForm::Tenths:
      return FormatTenths(value);
    case SettingForm::Mode:
      return kStickModeNames[static_cast<std::size_t>(value)];
    case SettingForm::Whole:
    case SettingForm::KeyCode:
      break;
  }
  return std::to_string(value);
}

std::string SettingRangeText(const ResponseSettingRow& row) {
  return FormatSettingValue(row, row.min) + ".." + FormatSettingValue(row, row.max);
}

std::int32_t SettingValue(const ResponseSettings& settings, const ResponseSettingRow& row) {
  if (row.form == SettingForm::Mode) return static_cast<std::int32_t>(settings.stickMode);
  ResponseSettings copy = settings;
  return row.field(copy);
}

void SetSettingValue(ResponseSettings& settings, const ResponseSettingRow& row,
                     std::int32_t value) {
  if (row.form == SettingForm::Mode) {
    settings.stickMode = static_cast<StickMode>(value);
    return;
  }
  row.field(settings) = value;
}

}  // namespace stickvane
