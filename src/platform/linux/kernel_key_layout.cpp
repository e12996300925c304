#include "platform/linux/kernel_key_layout.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <fstream>

#include "platform/handle_owner.h"
#include "platform/linux/kernel_key_codes.h"
#include "platform/linux/keysym_virtual_keys.h"

namespace stickvane::platform::evdev {

namespace {

// X keycodes are the kernel's key numbers plus 8, in xkbcommon as on an X server.
constexpr unsigned kKeycodeOffset = 8;

using ContextOwner = HandleOwner<xkb_context*, xkb_context_unref>;
using KeymapOwner = HandleOwner<xkb_keymap*, xkb_keymap_unref>;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The value of NAME="value" or NAME=value in a shell-style settings file.
std::string Setting(const std::string& line, const std::string& name) {
  if (line.rfind(name + "=", 0) != 0) return {};
  std::string value = line.substr(name.size() + 1);
  while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

LayoutNames SystemLayoutNames(const char* keyboardFile) {
  LayoutNames names{Environment("XKB_DEFAULT_LAYOUT"), Environment("XKB_DEFAULT_VARIANT"),
                    Environment("XKB_DEFAULT_MODEL"), Environment("XKB_DEFAULT_OPTIONS")};
  if (!names.layout.empty()) return names;
  std::ifstream file(keyboardFile);
  std::string line;
  while (std::getline(file, line)) {
    if (auto value = Setting(line, "XKBLAYOUT"); !value.empty()) names.layout = value;
    if (auto value = Setting(line, "XKBVARIANT"); !value.empty()) names.variant = value;
    if (auto value = Setting(line, "XKBMODEL"); !value.empty()) names.model = value;
    if (auto value = Setting(line, "XKBOPTIONS"); !value.empty()) names.options = value;
  }
  return names;
}

KernelKeyLayout::KernelKeyLayout() {
  for (unsigned code = 0; code < codes_.size(); ++code) codes_[code] = VirtualKeyOfKernelKey(code);
}

std::optional<KernelKeyLayout> KernelKeyLayout::Compile(const LayoutNames& names) {
  ContextOwner context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  if (!context) return std::nullopt;
  // Empty names take xkbcommon's defaults, which it reads from the environment itself.
  const auto orNull = [](const std::string& text) { return text.empty() ? nullptr : text.c_str(); };
  const xkb_rule_names rules{nullptr, orNull(names.model), orNull(names.layout),
                             orNull(names.variant), orNull(names.options)};
  KeymapOwner keymap(xkb_keymap_new_from_names(context.get(), &rules, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!keymap) return std::nullopt;

  KernelKeyLayout layout;
  for (unsigned code = 0; code < layout.codes_.size(); ++code) {
    const xkb_keysym_t* symbols = nullptr;
    // The first group's unshifted symbol, as the X11 source takes it; a key without one is no
    // key of Windows' there either.
    const int count =
        xkb_keymap_key_get_syms_by_level(keymap.get(), code + kKeycodeOffset, 0, 0, &symbols);
    layout.codes_[code] = count < 1 ? 0 : platform::VirtualKeyOf(symbols[0]);
  }
  return layout;
}

KernelKeyLayout KernelKeyLayout::ForSystem() {
  if (auto layout = Compile(SystemLayoutNames())) return *layout;
  return KernelKeyLayout();
}

std::uint8_t KernelKeyLayout::VirtualKeyOf(unsigned code) const {
  return code < codes_.size() ? codes_[code] : VirtualKeyOfKernelKey(code);
}

}  // namespace stickvane::platform::evdev
