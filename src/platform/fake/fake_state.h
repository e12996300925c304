#pragma once
// State shared by the fake backend's pieces.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <bitset>

#include "emulation/joystick_report.h"
#include "emulation/press_counter.h"
#include "hook/hook.h"
#include "platform/input_hooks.h"
#include "platform/running_programs.h"

namespace stickvane::platform::fake {

struct State {
  std::vector<std::string> calls;
  std::function<void(const std::string&)> callObserver;
  bool libraryMissing = false;
  std::string missingExport;
  int screenWidth = 1920;
  int screenHeight = 1080;
  hook::HookProc mouseHook = nullptr;
  hook::HookProc keyboardHook = nullptr;
  bool mouseHookSilent = false;
  std::vector<std::function<void()>> heldEvents;
  InputNeeds inputNeeds;
  std::int32_t pointerX = 0;
  std::int32_t pointerY = 0;
  bool joystickOpenFails = false;
  int failingSend = 0;
  int sendRequests = 0;
  std::vector<JoystickReport> reports;
  std::string inputNotice;
  // The system's side of the keys and buttons: presses counted as the hooks are called, and
  // what is down now, whether the hooks heard of it or not.
  PressCounter presses;
  std::bitset<kKeyCount> downNow;
  // The mouse's own motion while the program collects it, and what it has not yet taken.
  bool collectingMotion = false;
  double motionX = 0.0;
  double motionY = 0.0;
  // The processes running, and how often the program looked at them.
  std::vector<RunningProcess> running;
  int processLooks = 0;
  std::filesystem::path profilesFolder;
  std::vector<std::filesystem::path> shownFolders;
  bool noFileManager = false;
};

State& TheState();
void Record(std::string call);

}  // namespace stickvane::platform::fake
