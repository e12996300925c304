// The real Hook.dll under the system's own low-level hooks. The library is loaded from this
// program's folder and its procedures installed for the whole desktop, as the program does;
// events injected with SendInput then travel through the system to the procedures.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "hook/input_status.h"
#include "packed_field.h"
#include "send_input.h"

namespace stickvane {
namespace {

using test::AbsoluteCoordinate;
using test::InjectKey;
using test::InjectMouse;
using test::Value;
using GetInputStatusProc = InputStatus*(WINAPI*)();

// How long to wait for an injected event to reach a hook. The system calls low-level hooks
// only while this thread pumps messages, and on a loaded machine that can take a moment; a
// passing test never waits this long.
constexpr ULONGLONG kEventWaitMs = 5000;

std::string LastErrorText() {
  return "error " + std::to_string(GetLastError());
}

// An export by name; void (*)() is the one function type every other converts through.
template <typename Proc>
Proc FindExport(HMODULE module, const char* name) {
  return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Pumps this thread's messages until `done()` holds or the wait runs out.
template <typename Predicate>
bool PumpUntil(Predicate done) {
  const ULONGLONG deadline = GetTickCount64() + kEventWaitMs;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (done()) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// Hook.dll from this program's folder, its procedures installed for the whole desktop.
class RealHooksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
    std::wstring dllPath(path, length);
    dllPath.erase(dllPath.find_last_of(L"\\/") + 1);
    dllPath += L"Hook.dll";

    module_ = LoadLibraryW(dllPath.c_str());
    ASSERT_NE(module_, nullptr) << "Hook.dll beside the test program: " << LastErrorText();
    const auto mouse = FindExport<HOOKPROC>(module_, "HookMouse");
    const auto keyboard = FindExport<HOOKPROC>(module_, "HookKeyboard");
    const auto getStatus = FindExport<GetInputStatusProc>(module_, "GetInputStatus");
    ASSERT_NE(mouse, nullptr);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(getStatus, nullptr);
    status_ = getStatus();
    ASSERT_NE(status_, nullptr);
    ASSERT_EQ(getStatus(), status_);

    mouseHook_ = SetWindowsHookExA(WH_MOUSE_LL, mouse, module_, 0);
    ASSERT_NE(mouseHook_, nullptr) << LastErrorText();
    keyboardHook_ = SetWindowsHookExA(WH_KEYBOARD_LL, keyboard, module_, 0);
    ASSERT_NE(keyboardHook_, nullptr) << LastErrorText();
  }

  static void TearDownTestSuite() {
    if (keyboardHook_ != nullptr) UnhookWindowsHookEx(keyboardHook_);
    if (mouseHook_ != nullptr) UnhookWindowsHookEx(mouseHook_);
    if (module_ != nullptr) FreeLibrary(module_);
    keyboardHook_ = mouseHook_ = nullptr;
    module_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(status_, nullptr) << "the hooks are not installed";
    std::memset(status_, 0, sizeof(InputStatus));
  }

  // Whatever a failed test left pressed goes up again: the desktop's key state outlives
  // this program in the session.
  void TearDown() override {
    for (WORD vk : pressedKeys_) InjectKey(vk, true);
    for (const auto& [vk, upFlags] : pressedButtons_) InjectMouse(upFlags);
    PumpUntil([&] {
      for (WORD vk : pressedKeys_) {
        if (GetAsyncKeyState(vk) & 0x8000) return false;
      }
      for (const auto& button : pressedButtons_) {
        if (GetAsyncKeyState(button.first) & 0x8000) return false;
      }
      return true;
    });
  }

  void PressKey(WORD vk, bool up) {
    if (!up) pressedKeys_.push_back(vk);
    ASSERT_TRUE(InjectKey(vk, up)) << LastErrorText();
  }

  static InputStatus* status_;
  std::vector<WORD> pressedKeys_;
  std::vector<std::pair<int, DWORD>> pressedButtons_;  // code, flags that release it

 private:
  static HMODULE module_;
  static HHOOK mouseHook_;
  static HHOOK keyboardHook_;
};

InputStatus* RealHooksTest::status_ = nullptr;
HMODULE RealHooksTest::module_ = nullptr;
HHOOK RealHooksTest::mouseHook_ = nullptr;
HHOOK RealHooksTest::keyboardHook_ = nullptr;

TEST_F(RealHooksTest, AbsoluteMovesAreNormalisedToThePrimaryScreen) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  struct Target {
    int x, y;
  };
  const Target targets[] = {
      {width / 2, height / 2}, {0, 0}, {width - 1, height - 1}, {width / 4, 3 * height / 4}};
  for (const Target& target : targets) {
    SCOPED_TRACE(testing::Message()
                 << "move to " << target.x << "," << target.y << " of " << width << "x" << height);
    std::memset(status_, 0, sizeof(InputStatus));
    ASSERT_TRUE(InjectMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                            AbsoluteCoordinate(target.x, width),
                            AbsoluteCoordinate(target.y, height)))
        << LastErrorText();
    // The system rounds the 0..65535 range to pixels its own way: a pixel either side is fine.
    const bool arrived = PumpUntil([&] {
      return Value(status_->ScreenWidth) != 0 && std::abs(Value(status_->MouseX) - target.x) <= 1 &&
             std::abs(Value(status_->MouseY) - target.y) <= 1;
    });
    ASSERT_TRUE(arrived) << "hook saw " << Value(status_->MouseX) << "," << Value(status_->MouseY);
    EXPECT_EQ(Value(status_->ScreenWidth), width);
    EXPECT_EQ(Value(status_->ScreenHeight), height);
    EXPECT_DOUBLE_EQ(Value(status_->NormX), static_cast<double>(status_->MouseX) / width);
    EXPECT_DOUBLE_EQ(Value(status_->NormY), static_cast<double>(status_->MouseY) / height);
    EXPECT_LT(Value(status_->NormX), 1.0);
    EXPECT_LT(Value(status_->NormY), 1.0);
    // The move went on to the system: the hook passed it along.
    POINT cursor{};
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, Value(status_->MouseX));
    EXPECT_EQ(cursor.y, Value(status_->MouseY));
  }
}

TEST_F(RealHooksTest, ButtonsSetTheirEntryAndLastKeyOnPressAndRelease) {
  struct Button {
    DWORD down, up;
    int code;
  };
  const Button buttons[] = {
      {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, VK_LBUTTON},
      {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, VK_RBUTTON},
      {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, VK_MBUTTON},
  };
  for (const Button& button : buttons) {
    SCOPED_TRACE(button.code);
    status_->LastKey = 0;
    pressedButtons_.emplace_back(button.code, button.up);
    ASSERT_TRUE(InjectMouse(button.down)) << LastErrorText();
    ASSERT_TRUE(PumpUntil([&] { return Value(status_->LastKey) == button.code; }));
    EXPECT_EQ(status_->Keys[button.code], 1);
    EXPECT_NE(GetAsyncKeyState(button.code) & 0x8000, 0) << "the press did not reach the system";

    status_->LastKey = 0;
    ASSERT_TRUE(InjectMouse(button.up)) << LastErrorText();
    pressedButtons_.pop_back();
    ASSERT_TRUE(PumpUntil([&] { return Value(status_->LastKey) == button.code; }));
    EXPECT_EQ(status_->Keys[button.code], 0);
  }
  EXPECT_EQ(status_->Keys[0], 0);
}

TEST_F(RealHooksTest, WheelNotchesMoveThePositionWithinTheSteps) {
  // Ten steps, centred, as the tick's wheel re-centring leaves the record.
  status_->WheelSteps = 10;
  status_->WheelPos = status_->WheelTotal = status_->WheelPrevTotal = 600;
  status_->NormWheel = 0.5;

  struct Notch {
    DWORD data;
    int count;
    std::int32_t total, pos;
    double norm;
  };
  const Notch steps[] = {
      {WHEEL_DELTA, 1, 720, 720, 0.4},
      {static_cast<DWORD>(-WHEEL_DELTA), 2, 480, 480, 0.6},
      // Past the top of the range: the position stops, the total goes on.
      {WHEEL_DELTA, 10, 1680, 1200, 0.0},
  };
  for (const Notch& step : steps) {
    SCOPED_TRACE(testing::Message()
                 << step.count << " notches of " << static_cast<std::int16_t>(step.data));
    for (int i = 0; i < step.count; ++i) {
      ASSERT_TRUE(InjectMouse(MOUSEEVENTF_WHEEL, 0, 0, step.data)) << LastErrorText();
    }
    ASSERT_TRUE(PumpUntil([&] { return Value(status_->WheelTotal) == step.total; }))
        << "total " << Value(status_->WheelTotal);
    EXPECT_EQ(Value(status_->WheelPos), step.pos);
    EXPECT_EQ(Value(status_->WheelPrevTotal), step.total);
    EXPECT_DOUBLE_EQ(Value(status_->NormWheel), step.norm);
  }
  EXPECT_EQ(Value(status_->LastKey), 0);
}

TEST_F(RealHooksTest, KeysAndTheirGenericModifiers) {
  struct Step {
    WORD vk;
    bool up;
    int shift, control, alt;  // generic entries 16, 17, 18 afterwards
  };
  const Step steps[] = {
      {VK_LCONTROL, false, 0, 1, 0}, {VK_RCONTROL, false, 0, 1, 0}, {VK_LCONTROL, true, 0, 1, 0},
      {VK_RCONTROL, true, 0, 0, 0},  {VK_LMENU, false, 0, 0, 1},  // arrives as WM_SYSKEYDOWN
      {VK_LMENU, true, 0, 0, 0},     {VK_LSHIFT, false, 1, 0, 0},   {'A', false, 1, 0, 0},
      {'A', true, 1, 0, 0},          {VK_LSHIFT, true, 0, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.vk << (step.up ? " up" : " down"));
    status_->LastKey = 0;
    PressKey(step.vk, step.up);
    ASSERT_TRUE(PumpUntil([&] { return Value(status_->LastKey) == step.vk; }))
        << "last key " << Value(status_->LastKey);
    EXPECT_EQ(status_->Keys[step.vk], step.up ? 0 : 1);
    EXPECT_EQ(status_->Keys[VK_SHIFT], step.shift);
    EXPECT_EQ(status_->Keys[VK_CONTROL], step.control);
    EXPECT_EQ(status_->Keys[VK_MENU], step.alt);
    const bool systemSeesDown = (GetAsyncKeyState(step.vk) & 0x8000) != 0;
    EXPECT_EQ(systemSeesDown, !step.up) << "the key event did not reach the system";
  }
  pressedKeys_.clear();
}

}  // namespace
}  // namespace stickvane
