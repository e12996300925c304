#pragma once
// The kernel's key numbers under the session's keyboard layout, for the input source that reads
// /dev/input directly. The X11 source names a key by the unshifted symbol of the layout's first
// group; this map does the same through xkbcommon, so a binding saved in an X11 session means
// the same key in a Wayland session on any layout (AZERTY's A is 'A' in both).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace stickvane::platform::evdev {

struct LayoutNames {
  std::string layout;   // "fr"; empty: xkbcommon's default ("us")
  std::string variant;  // "azerty"; may be empty
  std::string model;
  std::string options;
};

// The system's keyboard settings: XKB_DEFAULT_LAYOUT (and _VARIANT, _MODEL, _OPTIONS) when set,
// else Debian's /etc/default/keyboard (XKBLAYOUT=...), else nothing (the default layout).
LayoutNames SystemLayoutNames(const char* keyboardFile = "/etc/default/keyboard");

class KernelKeyLayout {
 public:
  // US positions (the table of kernel_key_codes.h): where no keymap can be compiled.
  KernelKeyLayout();
  // Nothing when xkbcommon cannot compile the layout (unknown names, no keyboard data).
  static std::optional<KernelKeyLayout> Compile(const LayoutNames& names);
  // The system's layout, or US positions when it cannot be compiled.
  static KernelKeyLayout ForSystem();

  // The virtual-key code of a key, 0 for a key Windows has no code for.
  std::uint8_t VirtualKeyOf(unsigned code) const;

 private:
  // Kernel key numbers below 256 cover every key of a keyboard (X keycodes stop at 255).
  std::array<std::uint8_t, 256> codes_{};
};

}  // namespace stickvane::platform::evdev
