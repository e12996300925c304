#pragma once
// Which Linux input source feeds the hooks: the X11 source, or the kernel's input devices. An
// X11 client sees the input of other programs only in an X11 session; under Wayland it sees
// only what goes to X11 windows, so there the kernel's devices are read instead.
#include <optional>
#include <string_view>

namespace stickvane::platform {

enum class InputSourceKind { X11, Kernel };

// The source a session needs, from XDG_SESSION_TYPE, WAYLAND_DISPLAY and DISPLAY (nullptr when
// unset).
InputSourceKind SessionInputSource(const char* sessionType, const char* waylandDisplay,
                                   const char* x11Display);

// "x11" or "evdev", as the --input option names them.
std::optional<InputSourceKind> InputSourceNamed(std::string_view name);

// The user's choice; without one, the session's.
void ChooseInputSource(InputSourceKind kind);
InputSourceKind ChosenInputSource();

}  // namespace stickvane::platform
