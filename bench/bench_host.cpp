// The benchmark program is the hook library's host: it provides the screen metrics.
extern "C" int GetSystemMetrics(int index) {
  return index == 0 ? 1920 : 1080;
}
