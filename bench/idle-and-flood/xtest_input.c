/* Input for the idle-and-flood measurements, through XTest on $DISPLAY (1280 x 1024).
 *
 *   xtest_input flood <reports-file> <events>
 *     Sends <events> events as fast as the server takes them: relative moves to and fro, and a
 *     middle-button click every 100 events. Then holds the middle button (joystick button 1)
 *     and left Alt (re-centres the pointer) and waits until the reports and the pointer show
 *     both; releases them and waits until the button is up again. Meanwhile it watches the
 *     reports file and prints the longest time without a report, from the flood's start on.
 *   xtest_input storm <moves-per-second> <seconds>
 *     Relative moves at a steady rate.
 *   xtest_input latency <reports-file> <moves>
 *     Moves the pointer at random moments (5 to 60 ms apart), to and fro, and times each move
 *     until the reports file grows; prints the median, the 90th percentile and the worst, in ms.
 */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The reports file's watcher: a report is a line appended to the file. */
static const char* reports_path;
static volatile int watching = 1;
static double longest_gap_ms;
static long reports_seen;

static void* watch_reports(void* unused) {
  (void)unused;
  off_t size = -1;
  double last = now_ms();
  while (watching) {
    struct stat st;
    if (stat(reports_path, &st) == 0 && st.st_size != size) {
      const double t = now_ms();
      if (size >= 0) {
        if (t - last > longest_gap_ms) longest_gap_ms = t - last;
        ++reports_seen;
      }
      size = st.st_size;
      last = t;
    }
    usleep(1000);
  }
  const double t = now_ms();
  if (t - last > longest_gap_ms) longest_gap_ms = t - last;
  return NULL;
}

/* The buttons field of the last report, "b1b2..b8", or "" when there is none. */
static void last_buttons(char* buttons, size_t size) {
  buttons[0] = '\0';
  FILE* f = fopen(reports_path, "r");
  if (!f) return;
  char line[128];
  char last[128] = "";
  if (fseek(f, -100, SEEK_END) != 0) rewind(f);
  while (fgets(line, sizeof line, f)) {
    if (strchr(line, '\n')) strcpy(last, line);
  }
  fclose(f);
  int a, b, c, d;
  char field[32];
  if (sscanf(last, "%d %d %d %d %31s", &a, &b, &c, &d, field) == 5) {
    snprintf(buttons, size, "%s", field);
  }
}

static int pointer_at(Display* d, int x, int y) {
  Window root, child;
  int rx, ry, wx, wy;
  unsigned mask;
  XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask);
  return rx == x && ry == y;
}

/* Waits up to 30 s for the joystick's button 1 to read `down` and, if asked, the pointer to be
 * at the centre; the milliseconds it took, or -1. */
static double wait_for(Display* d, char down, int centred) {
  const double start = now_ms();
  while (now_ms() - start < 30000) {
    char buttons[32];
    last_buttons(buttons, sizeof buttons);
    if (buttons[0] == down && (!centred || pointer_at(d, 640, 512))) return now_ms() - start;
    usleep(2000);
  }
  return -1;
}

static int flood(Display* d, long events) {
  const KeyCode alt = XKeysymToKeycode(d, XK_Alt_L);
  XTestFakeMotionEvent(d, -1, 300, 300, CurrentTime);
  XSync(d, False);
  usleep(300000);

  pthread_t watcher;
  pthread_create(&watcher, NULL, watch_reports, NULL);
  usleep(200000);
  const double start = now_ms();
  for (long i = 0; i < events; ++i) {
    const long k = i % 100;
    if (k == 98) {
      XTestFakeButtonEvent(d, 2, True, CurrentTime);
    } else if (k == 99) {
      XTestFakeButtonEvent(d, 2, False, CurrentTime);
    } else {
      XTestFakeRelativeMotionEvent(d, (i & 1) ? -3 : 3, 0, CurrentTime);
    }
  }
  XSync(d, False);
  const double sent = now_ms();

  XTestFakeButtonEvent(d, 2, True, CurrentTime);
  XTestFakeKeyEvent(d, alt, True, CurrentTime);
  XSync(d, False);
  const double held = wait_for(d, '1', 1);
  XTestFakeKeyEvent(d, alt, False, CurrentTime);
  XTestFakeButtonEvent(d, 2, False, CurrentTime);
  XSync(d, False);
  const double released = wait_for(d, '0', 0);
  const double end = now_ms();
  watching = 0;
  pthread_join(watcher, NULL);

  printf("flood_events=%ld\n", events);
  printf("flood_server_ms=%.0f\n", sent - start);
  printf("flood_rate_per_s=%.0f\n", events / ((sent - start) / 1e3));
  printf("flood_total_ms=%.0f\n", end - start);
  printf("flood_reports=%ld\n", reports_seen);
  printf("flood_longest_gap_ms=%.0f\n", longest_gap_ms);
  printf("after_flood_button_and_alt_seen_ms=%.0f\n", held);
  printf("after_flood_release_seen_ms=%.0f\n", released);
  printf("after_flood_states_right=%s\n", held >= 0 && released >= 0 ? "yes" : "no");
  return held >= 0 && released >= 0 ? 0 : 1;
}

static int storm(Display* d, long rate, long seconds) {
  struct timespec next;
  clock_gettime(CLOCK_MONOTONIC, &next);
  const long period = 1000000000L / rate;
  for (long i = 0; i < rate * seconds; ++i) {
    XTestFakeRelativeMotionEvent(d, (i & 1) ? -5 : 5, 0, CurrentTime);
    XFlush(d);
    next.tv_nsec += period;
    while (next.tv_nsec >= 1000000000L) {
      next.tv_nsec -= 1000000000L;
      next.tv_sec += 1;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL);
  }
  XSync(d, False);
  return 0;
}

static off_t file_size(const char* path) {
  struct stat s;
  return stat(path, &s) == 0 ? s.st_size : -1;
}

static int compare_doubles(const void* a, const void* b) {
  const double x = *(const double*)a;
  const double y = *(const double*)b;
  return (x > y) - (x < y);
}

static int latency(Display* d, const char* path, long moves) {
  const double give_up_ms = 500.0;
  double* times = calloc((size_t)moves, sizeof *times);
  if (!times) return 2;
  srand((unsigned)time(NULL));
  for (long i = 0; i < moves; ++i) {
    const struct timespec pause = {0, (5 + rand() % 56) * 1000000L};
    nanosleep(&pause, NULL);
    const off_t before = file_size(path);
    XTestFakeRelativeMotionEvent(d, (i & 1) ? -20 : 20, 0, CurrentTime);
    XSync(d, False);
    const double start = now_ms();
    double waited = 0.0;
    while (file_size(path) == before && (waited = now_ms() - start) < give_up_ms) {
      const struct timespec poll = {0, 100000L};
      nanosleep(&poll, NULL);
    }
    times[i] = now_ms() - start;
  }
  qsort(times, (size_t)moves, sizeof *times, compare_doubles);
  const double median = times[moves / 2];
  const double p90 = times[(moves * 9) / 10 < moves ? (moves * 9) / 10 : moves - 1];
  const double worst = times[moves - 1];
  printf("median_ms=%.1f p90_ms=%.1f worst_ms=%.1f\n", median, p90, worst);
  free(times);
  return worst < give_up_ms ? 0 : 1;
}

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "xtest_input: cannot open display\n");
    return 2;
  }
  int result = 2;
  if (argc == 4 && strcmp(argv[1], "flood") == 0) {
    reports_path = argv[2];
    result = flood(d, atol(argv[3]));
  } else if (argc == 4 && strcmp(argv[1], "storm") == 0) {
    result = storm(d, atol(argv[2]), atol(argv[3]));
  } else if (argc == 4 && strcmp(argv[1], "latency") == 0 && atol(argv[3]) > 0) {
    result = latency(d, argv[2], atol(argv[3]));
  } else {
    fprintf(stderr,
            "usage: xtest_input flood <reports-file> <events> | storm <rate> <seconds> | "
            "latency <reports-file> <moves>\n");
  }
  XCloseDisplay(d);
  return result;
}
