// A game for the profile tests: it runs until it is ended, and does nothing else.
#include <windows.h>

int main() {
  Sleep(INFINITE);
  return 0;
}
