// Stickvane.exe on a display scaled to 150 % (144 DPI, which Wine takes from the registry): the
// window and every control 1.5 times the 96-DPI layout, the font too, no caption cut off, and
// the right edge of the screen still the full axis through the hooks and the driver.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "driver_fixture.h"

namespace stickvane::e2e {
namespace {

constexpr int kDpi = 144;
constexpr char kButton2Group[] = "Joystick Button 2 is emulated by any of...";
constexpr char kDesktopKey[] = "Control Panel\\Desktop";

int Scaled(int pixels) {
  return MulDiv(pixels, kDpi, 96);
}

// The system DPI of programs started from now on, set for the test and put back after it.
class SystemDpi {
 public:
  explicit SystemDpi(DWORD dpi) {
    DWORD old = 0;
    DWORD size = sizeof old;
    if (RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels", RRF_RT_REG_DWORD, nullptr, &old,
                     &size) == ERROR_SUCCESS) {
      old_ = old;
    }
    set_ = Write(dpi);
  }
  ~SystemDpi() {
    if (old_) {
      Write(*old_);
    } else {
      RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels");
    }
  }
  SystemDpi(const SystemDpi&) = delete;
  SystemDpi& operator=(const SystemDpi&) = delete;
  bool Set() const { return set_; }

 private:
  static bool Write(DWORD dpi) {
    return RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels", REG_DWORD, &dpi,
                           sizeof dpi) == ERROR_SUCCESS;
  }
  std::optional<DWORD> old_;
  bool set_ = false;
};

class StickvaneAt144Dpi : public StickvaneWindow {
 protected:
  void SetUp() override {
    // Window rectangles of another process as they are, not mapped to this one's DPI.
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
    if (setContext == nullptr || !setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)) {
      SetProcessDPIAware();
    }
    ASSERT_TRUE(dpi_.Set()) << "cannot set LogPixels";
    StickvaneWindow::SetUp();
  }

  // Where a window stands in the main window's client area.
  RECT InMainWindow(HWND control) const {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, window_.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  SystemDpi dpi_{kDpi};
};

struct Expected {
  const char* caption;
  int left, top, width, height;  // at 96 DPI
};

TEST_F(StickvaneAt144Dpi, WindowControlsAndFontAreOneAndAHalfTimesTheirSize) {
  RECT client{};
  GetClientRect(window_.Handle(), &client);
  EXPECT_EQ(client.right, Scaled(600));
  EXPECT_EQ(client.bottom, Scaled(398));

  const RECT tabs = InMainWindow(window_.TabControl());
  EXPECT_EQ(tabs.left, 0);
  EXPECT_EQ(tabs.top, 0);
  EXPECT_EQ(tabs.right, Scaled(600));
  EXPECT_EQ(tabs.bottom, Scaled(375));

  const Expected buttons[] = {{"&Load config", 5, 375, 90, 20},
                              {"&Zero config", 100, 375, 90, 20},
                              {"&Save config", 290, 375, 90, 20},
                              {"E&xit emulation", 505, 375, 90, 20}};
  for (const Expected& e : buttons) {
    SCOPED_TRACE(e.caption);
    const HWND button = window_.BottomButton(e.caption);
    ASSERT_NE(button, nullptr);
    const RECT rect = InMainWindow(button);
    EXPECT_EQ(rect.left, Scaled(e.left));
    EXPECT_EQ(rect.top, Scaled(e.top));
    EXPECT_EQ(rect.right, Scaled(e.left + e.width));
    EXPECT_EQ(rect.bottom, Scaled(e.top + e.height));
  }

  // A row of a mapping page: the boxes and the edit 21 pixels high at 96 DPI.
  ASSERT_TRUE(window_.ClickTab(input_, 0));
  const HWND page = window_.PageWith(kMappingGroups[0]);
  ASSERT_NE(page, nullptr);
  const HWND group = FindDescendant(page, "Button", kMappingGroups[0]);
  ASSERT_NE(group, nullptr);
  const HWND condition = DescendantAt(group, "ComboBox", Scaled(25), Scaled(15));
  ASSERT_NE(condition, nullptr) << "no condition box at the scaled place of row 1";
  RECT box{};
  GetWindowRect(condition, &box);
  EXPECT_EQ(box.right - box.left, Scaled(25 + 190) - Scaled(25));
  EXPECT_EQ(box.bottom - box.top, Scaled(15 + 21) - Scaled(15));
  EXPECT_NE(DescendantAt(group, "Edit", Scaled(490), Scaled(15)), nullptr);

  // The labels are as high as a line of the 8-point font at 144 DPI.
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontA(-MulDiv(8, kDpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  const HWND with = FindDescendant(group, "Static", "with");
  ASSERT_NE(with, nullptr);
  RECT label{};
  GetWindowRect(with, &label);
  EXPECT_NEAR(label.bottom - label.top, metrics.tmHeight, 1);
  EXPECT_GT(metrics.tmHeight, 16) << "not a 144-DPI font";
}

// Every caption of the window, on every page, fits its control in the font the program uses.
TEST_F(StickvaneAt144Dpi, NoCaptionIsCutOff) {
  struct Search {
    HDC dc;
    std::string failures;
    int checked = 0;
  } search{GetDC(nullptr), {}, 0};
  HFONT font = CreateFontA(-MulDiv(8, kDpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  HGDIOBJ old = SelectObject(search.dc, font);
  EnumChildWindows(
      window_.Handle(),
      [](HWND child, LPARAM data) {
        auto& s = *reinterpret_cast<Search*>(data);
        char className[32] = {};
        GetClassNameA(child, className, sizeof className);
        const bool isStatic = _stricmp(className, "Static") == 0;
        const bool isButton = _stricmp(className, "Button") == 0;
        if (!isStatic && !isButton) return TRUE;
        std::string text = ControlText(child);
        std::string shown;
        for (std::size_t i = 0; i < text.size(); ++i) {
          if (text[i] == '&' && i + 1 < text.size()) ++i;
          shown += text[i];
        }
        if (shown.empty()) return TRUE;
        SIZE extent{};
        GetTextExtentPoint32A(s.dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
        RECT rect{};
        GetClientRect(child, &rect);
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        const bool groupBox = isButton && (style & BS_TYPEMASK) == BS_GROUPBOX;
        // Room a button's edges and a group box's frame take beside the text.
        const LONG room = groupBox ? 2 * Scaled(8) : isButton ? 2 * Scaled(2) : 0;
        ++s.checked;
        if (extent.cx + room > rect.right) {
          s.failures += "\"" + shown + "\": " + std::to_string(extent.cx) + " + " +
                        std::to_string(room) + " > " + std::to_string(rect.right) + "\n";
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  SelectObject(search.dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, search.dc);
  EXPECT_GT(search.checked, 100);
  EXPECT_TRUE(search.failures.empty()) << search.failures;
}

// The capture window and the response dialog open centred over the main window, at the corner
// where it opens and moved away from it, and inside the work area where centring would put a
// part of them off it (the dialog is taller than the main window).
TEST_F(StickvaneAt144Dpi, SecondaryWindowsOpenCentredOverTheMainWindow) {
  RECT main{};
  const auto expectCentred = [&main](const char* caption) {
    HWND shown = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
          shown = FindWindowA("StickvaneForm", caption);
          return shown != nullptr && IsWindowVisible(shown);
        },
        kEventTimeoutMs))
        << caption << " did not open";
    RECT own{};
    GetWindowRect(shown, &own);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(shown, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& work = monitor.rcWork;
    // Centred on each axis where that keeps it on the work area; moved in where it does not.
    const auto placed = [&](LONG mainLow, LONG mainHigh, LONG ownLow, LONG ownHigh, LONG workLow,
                            LONG workHigh, const char* axis) {
      const LONG size = ownHigh - ownLow;
      const LONG centred = (mainLow + mainHigh - size) / 2;
      if (centred >= workLow && centred + size <= workHigh) {
        EXPECT_LE(std::abs((mainLow + mainHigh) - (ownLow + ownHigh)), 4) << caption << axis;
      } else if (size > workHigh - workLow) {
        // Larger than the work area: its title bar and its left edge stay on it.
        EXPECT_EQ(ownLow, workLow) << caption << axis;
      } else {
        // The layer places windows in its own units: a pixel of rounding either way.
        EXPECT_GE(ownLow, workLow - 1) << caption << axis;
        EXPECT_LE(ownHigh, workHigh + 1) << caption << axis;
      }
    };
    placed(main.left, main.right, own.left, own.right, work.left, work.right, " across");
    placed(main.top, main.bottom, own.top, own.bottom, work.top, work.bottom, " down");
  };

  ASSERT_TRUE(window_.ClickTab(input_, 3));
  // The button's place in its group, in the display's pixels.
  const HWND define = window_.DefineButton(kButton2Group, Scaled(5), Scaled(15));
  ASSERT_NE(define, nullptr);
  GetWindowRect(window_.Handle(), &main);
  ASSERT_TRUE(ClickCentre(input_, define));
  expectCentred("Assign joystick button...");
  ASSERT_TRUE(input_.PressKey('Q'));
  ASSERT_TRUE(input_.ReleaseKey('Q'));
  ASSERT_TRUE(WaitUntil(
      [] { return !IsWindowVisible(FindWindowA("StickvaneForm", "Assign joystick button...")); },
      kEventTimeoutMs));

  // The main window away from the corner before the dialog is first shown.
  ASSERT_TRUE(SetWindowPos(window_.Handle(), nullptr, 300, 200, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  ASSERT_TRUE(WaitUntil(
      [&] { return GetWindowRect(window_.Handle(), &main) && main.left > 100 && main.top > 100; },
      kEventTimeoutMs))
      << "the main window stays at " << main.left << "," << main.top;
  // By its accelerator: under Wine a window moved by another process takes clicks where the X
  // server still has it.
  ASSERT_TRUE(PressAltWith(input_, 'R'));
  expectCentred("Response");
  ASSERT_TRUE(input_.PressKey(VK_ESCAPE));
  ASSERT_TRUE(input_.ReleaseKey(VK_ESCAPE));
}

TEST_F(StickvaneAt144Dpi, TheScreenEdgesGiveTheWholeAxis) {
  enum Axis { kRoll = 0, kYaw = 3 };
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  struct Edge {
    int x;
    std::int32_t axis;
  };
  // NormX is x / width: the last pixel is (width - 1) / width of the way.
  const Edge edges[] = {{width - 1, kAxisAtRightEdge}, {0, 1}};
  for (const Edge& edge : edges) {
    SCOPED_TRACE(testing::Message() << "x " << edge.x);
    ASSERT_TRUE(MovePointer(input_, edge.x, height / 2));
    EXPECT_TRUE(WaitForReport([&](const JoystickReport& r) {
      return r.Analog[kRoll] == edge.axis && r.Analog[kYaw] == edge.axis;
    }));
  }
}

}  // namespace
}  // namespace stickvane::e2e
