// A stand-in for a game in mouse look: it takes the pointer (a grab confined to its window) and
// puts it back in its window's middle after every motion, so the pointer's position never
// changes for long. Writes "ready" to the file given once it holds the pointer; runs until it
// is ended.
//
//   pointer_taking_game <ready file>
#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pointer_taking_game <ready file>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "pointer_taking_game: cannot open the display\n");
    return 1;
  }
  constexpr int kWidth = 400;
  constexpr int kHeight = 300;
  const Window root = DefaultRootWindow(display);
  const Window window = XCreateSimpleWindow(display, root, 440, 362, kWidth, kHeight, 0, 0, 0);
  XStoreName(display, window, "Pointer Taking Game");
  XSelectInput(display, window, StructureNotifyMask | PointerMotionMask);
  XMapWindow(display, window);
  for (XEvent event; XNextEvent(display, &event) == 0;) {
    if (event.type == MapNotify) break;
  }
  // The window may not be viewable the moment it is mapped; the grab is tried until it holds.
  while (XGrabPointer(display, window, False, PointerMotionMask, GrabModeAsync, GrabModeAsync,
                      window, None, CurrentTime) != GrabSuccess) {
    XSync(display, False);
  }
  XWarpPointer(display, None, window, 0, 0, 0, 0, kWidth / 2, kHeight / 2);
  XSync(display, False);
  if (FILE* ready = std::fopen(argv[1], "w")) {
    std::fputs("ready\n", ready);
    std::fclose(ready);
  }
  for (XEvent event; XNextEvent(display, &event) == 0;) {
    if (event.type != MotionNotify) continue;
    if (event.xmotion.x == kWidth / 2 && event.xmotion.y == kHeight / 2) continue;
    XWarpPointer(display, None, window, 0, 0, 0, 0, kWidth / 2, kHeight / 2);
    XFlush(display);
  }
  return 0;
}
