// xtest_tap key <keysym> | button <n>: presses and releases a key or mouse button in one request
// batch, as a macro key or a quick tap does; the server takes both before any client can look.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xtest_tap key <keysym> | button <n>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "xtest_tap: no display\n");
    return 1;
  }
  const std::string_view what = argv[1];
  if (what == "key") {
    const KeySym keysym = XStringToKeysym(argv[2]);
    const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (keycode == 0) {
      std::fprintf(stderr, "xtest_tap: no key %s\n", argv[2]);
      return 1;
    }
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
  } else if (what == "button") {
    const auto button = static_cast<unsigned>(std::atoi(argv[2]));
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
  } else {
    std::fprintf(stderr, "xtest_tap: neither key nor button: %s\n", argv[1]);
    return 2;
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
