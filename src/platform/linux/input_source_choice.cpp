#include "platform/linux/input_source_choice.h"

#include <cstdlib>

namespace stickvane::platform {

namespace {

std::optional<InputSourceKind> gChoice;

bool Set(const char* value) {
  return value != nullptr && *value != '\0';
}

}  // namespace

InputSourceKind SessionInputSource(const char* sessionType, const char* waylandDisplay,
                                   const char* x11Display) {
  // The session's own word first: a Wayland session also offers DISPLAY (Xwayland), and an
  // X11 session may have a nested compositor's WAYLAND_DISPLAY in it.
  const std::string_view type = Set(sessionType) ? sessionType : "";
  if (type == "wayland") return InputSourceKind::Kernel;
  if (type == "x11") return InputSourceKind::X11;
  if (Set(waylandDisplay)) return InputSourceKind::Kernel;
  if (Set(x11Display)) return InputSourceKind::X11;
  // No display server at all: only the kernel sees the devices.
  return InputSourceKind::Kernel;
}

std::optional<InputSourceKind> InputSourceNamed(std::string_view name) {
  if (name == "x11") return InputSourceKind::X11;
  if (name == "evdev") return InputSourceKind::Kernel;
  return std::nullopt;
}

void ChooseInputSource(InputSourceKind kind) {
  gChoice = kind;
}

InputSourceKind ChosenInputSource() {
  if (gChoice) return *gChoice;
  return SessionInputSource(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"),
                            std::getenv("DISPLAY"));
}

}  // namespace stickvane::platform
