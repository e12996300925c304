// A game for the profile tests: it runs until it is ended, and does nothing else. A Windows
// program without a window, so that it takes no console and leaves the desktop as it was.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Sleep(INFINITE);
  return 0;
}
