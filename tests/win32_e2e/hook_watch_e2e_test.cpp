// Hooks that stay installed: the program's hooks are removed behind its back, as Windows removes
// a hook whose call overran the time limit, and the program notices while the pointer moves and
// installs them again; the joystick follows the pointer once more.
#include <windows.h>

#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace stickvane::e2e {
namespace {

enum Axis { kRoll = 0, kYaw = 3 };
// Ten ticks: a live hook's move shows in a report well within this.
constexpr DWORD kMovedWithinMs = 500;
// Moves of the pointer, each followed by at most that wait: the program notices after a second
// and, where the hooks it installed are not called either, tries again 2 s and 4 s later.
constexpr int kMoves = 20;

// Wine lets any process remove a hook by its handle, and a handle whose generation part is 0
// names whichever object holds that slot of the handle table: so every hook of the session
// goes, the program's two among them. Windows checks the owner; there the test could not do
// this. The number of hooks removed.
//
// Each try is a call to the Wine server: the whole table (0x20..0xffff) took 1.4 s on an idle
// machine, longer than the second of silence after which the program installs its hooks again,
// so the program was already answering before the test's move and the move could reach it. A
// session's handles are taken lowest first and given back, so its hooks lie low (0x4e..0x362
// seen): the first 4000 slots take a tenth of the time.
int RemoveEveryHook() {
  int removed = 0;
  for (UINT_PTR slot = 0x20; slot < 0x2000; slot += 2) {
    if (UnhookWindowsHookEx(reinterpret_cast<HHOOK>(slot))) ++removed;
  }
  return removed;
}

TEST_F(StickvaneWindow, HooksRemovedBehindItsBackAreInstalledAgain) {
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  ASSERT_TRUE(MovePointer(input_, width / 4, height / 2));
  ASSERT_TRUE(WaitForReport([&](const JoystickReport& r) {
    return r.Analog[kRoll] == kAxisAtQuarter && r.Analog[kYaw] == kAxisAtQuarter;
  }));

  ASSERT_GE(RemoveEveryHook(), 2) << "Wine kept the program's hooks";

  // The hooks are gone: a move no longer reaches the record. A live hook passes it on within a
  // tick or two; the program installs the hooks again only after a second without a hook call,
  // and the hooks it installs see only the moves after that.
  ASSERT_TRUE(MovePointer(input_, width * 3 / 4, height / 2));
  EXPECT_FALSE(WaitForReport(
      [&](const JoystickReport& r) { return r.Analog[kYaw] != kAxisAtQuarter; }, kMovedWithinMs))
      << "the move reached the program: the hooks were never removed";

  // Installed again, they see the next moves all the way to the driver, and the right edge is
  // the whole axis.
  const std::int32_t edge = kAxisAtRightEdge;
  bool followed = false;
  for (int attempt = 0; attempt < kMoves && !followed; ++attempt) {
    // The pointer rests at another place on each try: the program looks once a tick, and a
    // place left again at once is no move to it.
    const bool atEdge = attempt % 2 == 1;
    ASSERT_TRUE(MovePointer(input_, atEdge ? width - 1 : width - 2, height / 2));
    const bool shown = WaitForReport(
        [&](const JoystickReport& r) {
          return atEdge ? r.Analog[kRoll] == edge && r.Analog[kYaw] == edge
                        : r.Analog[kRoll] > kAxisAtQuarter && r.Analog[kRoll] != edge;
        },
        kMovedWithinMs);
    followed = atEdge && shown;
  }
  EXPECT_TRUE(followed) << "the hooks were not installed again";
  EXPECT_TRUE(program_.MessageBoxes(kWarningCaption).empty());
}

}  // namespace
}  // namespace stickvane::e2e
