#include "platform/fake/fake_platform.h"

#include <algorithm>
#include <utility>

#include "platform/fake/fake_state.h"

namespace stickvane::platform::fake {

State& TheState() {
  static State state;
  return state;
}

void Record(std::string call) {
  State& s = TheState();
  s.calls.push_back(std::move(call));
  if (s.callObserver) s.callObserver(s.calls.back());
}

void WhenCalled(std::function<void(const std::string& call)> observer) {
  TheState().callObserver = std::move(observer);
}

const std::vector<std::string>& Calls() {
  return TheState().calls;
}
void ClearCalls() {
  TheState().calls.clear();
}

void Reset() {
  TheState() = State{};
}

void SetLibraryMissing(bool missing) {
  TheState().libraryMissing = missing;
}
void SetMissingExport(const std::string& name) {
  TheState().missingExport = name;
}

void SetInputNotice(std::string text) {
  TheState().inputNotice = std::move(text);
}

void SetScreenSize(int width, int height) {
  TheState().screenWidth = width;
  TheState().screenHeight = height;
}

bool MouseHookInstalled() {
  return TheState().mouseHook != nullptr;
}
bool KeyboardHookInstalled() {
  return TheState().keyboardHook != nullptr;
}
void SilenceMouseHook() {
  TheState().mouseHookSilent = true;
}

namespace {

void SendMouse(unsigned message, std::uint32_t mouseData = 0) {
  State& s = TheState();
  win::MSLLHOOKSTRUCT event{};
  event.pt = {s.pointerX, s.pointerY};
  event.mouseData = mouseData;
  if (s.mouseHook && !s.mouseHookSilent) {
    s.presses.CountMouse(message);
    s.mouseHook(0, message, reinterpret_cast<win::LPARAM>(&event));
  }
}

void SendKey(unsigned message, std::uint32_t vkCode) {
  win::KBDLLHOOKSTRUCT event{};
  event.vkCode = vkCode;
  State& s = TheState();
  if (s.keyboardHook) {
    s.presses.CountKey(message, event);
    s.keyboardHook(0, message, reinterpret_cast<win::LPARAM>(&event));
  }
}

unsigned ButtonMessage(int code, bool down) {
  switch (code) {
    case 1:
      return down ? win::WM_LBUTTONDOWN : win::WM_LBUTTONUP;
    case 2:
      return down ? win::WM_RBUTTONDOWN : win::WM_RBUTTONUP;
    default:
      return down ? win::WM_MBUTTONDOWN : win::WM_MBUTTONUP;
  }
}

bool IsSystemKey(std::uint32_t vkCode) {
  // Windows reports Alt, and keys pressed while it is down, as system keys.
  return vkCode == 18 || vkCode == 164 || vkCode == 165;
}

}  // namespace

void MovePointer(std::int32_t x, std::int32_t y) {
  TheState().pointerX = x;
  TheState().pointerY = y;
  SendMouse(win::WM_MOUSEMOVE);
}

void MoveMouse(double dx, double dy) {
  State& s = TheState();
  if (!s.collectingMotion) return;
  s.motionX += dx;
  s.motionY += dy;
}

bool CollectingMouseMotion() {
  return TheState().collectingMotion;
}

void StartProcess(std::string executable, std::vector<std::string> arguments) {
  TheState().running.push_back({std::move(executable), std::move(arguments)});
}

void EndProcess(const std::string& executable) {
  std::erase_if(TheState().running,
                [&](const RunningProcess& process) { return process.executable == executable; });
}

int ProcessLooks() {
  return TheState().processLooks;
}

void SetProfilesFolder(std::filesystem::path folder) {
  TheState().profilesFolder = std::move(folder);
}

const std::vector<std::filesystem::path>& ShownFolders() {
  return TheState().shownFolders;
}

void SetNoFileManager(bool none) {
  TheState().noFileManager = none;
}

namespace {
void SetDownNow(std::uint32_t code, bool down) {
  if (code < kKeyCount) TheState().downNow[code] = down;
}
}  // namespace

void PressMouseButton(int code) {
  SetDownNow(static_cast<std::uint32_t>(code), true);
  SendMouse(ButtonMessage(code, true));
}
void ReleaseMouseButton(int code) {
  SetDownNow(static_cast<std::uint32_t>(code), false);
  SendMouse(ButtonMessage(code, false));
}

void RollWheel(std::int16_t delta) {
  SendMouse(win::WM_MOUSEWHEEL, static_cast<std::uint32_t>(static_cast<std::uint16_t>(delta))
                                    << 16);
}

void PressKey(std::uint32_t vkCode) {
  SetDownNow(vkCode, true);
  SendKey(IsSystemKey(vkCode) ? win::WM_SYSKEYDOWN : win::WM_KEYDOWN, vkCode);
}

void ReleaseKey(std::uint32_t vkCode) {
  SetDownNow(vkCode, false);
  SendKey(IsSystemKey(vkCode) ? win::WM_SYSKEYUP : win::WM_KEYUP, vkCode);
}

void LoseRelease(std::uint32_t code) {
  SetDownNow(code, false);
}

void DeliverAtCatchUp(std::function<void()> event) {
  TheState().heldEvents.push_back(std::move(event));
}

InputNeeds InputNeedsNow() {
  return TheState().inputNeeds;
}

std::int32_t PointerX() {
  return TheState().pointerX;
}
std::int32_t PointerY() {
  return TheState().pointerY;
}

void SetJoystickOpenFails(bool fails) {
  TheState().joystickOpenFails = fails;
}
void FailSendNumber(int n) {
  TheState().failingSend = n;
}
int SendRequests() {
  return TheState().sendRequests;
}
const std::vector<JoystickReport>& SentReports() {
  return TheState().reports;
}

}  // namespace stickvane::platform::fake
