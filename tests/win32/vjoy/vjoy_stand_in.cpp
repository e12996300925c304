// A stand-in for vJoy's feeder library, vJoyInterface.dll, for the tests: it offers the devices
// that "vjoy-stand-in.txt" in its own folder describes and writes what it is asked for to
// "vjoy-stand-in.log" beside it, one line each.
//
// A line of the description: "<device> <free|busy|missing> <axes> <buttons> [refusing]", the
// axes as letters of "xyzr" (r: Rz), as "2 free xyz 8"; a refusing device refuses every update.
// Without the file device 1 is free, with every axis and eight buttons. Every axis runs from
// -1000 to 1000, a range unlike the report's, so that a value the program forgot to scale shows.
#include <windows.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr UINT kDevices = 16;
constexpr LONG kMinimum = -1000;
constexpr LONG kMaximum = 1000;

struct Device {
  int status = 3;  // missing
  std::string axes;
  int buttons = 0;
  bool refusing = false;
};

HMODULE gModule = nullptr;
std::array<Device, kDevices + 1> gDevices;
bool gRead = false;

std::wstring Beside(const wchar_t* name) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(gModule, path, MAX_PATH);
  std::wstring folder = path;
  folder.erase(folder.find_last_of(L"\\/") + 1);
  return folder + name;
}

void Log(const std::string& line) {
  std::ofstream out(std::filesystem::path(Beside(L"vjoy-stand-in.log")), std::ios::app);
  out << line << "\n";
}

void ReadDevices() {
  if (gRead) return;
  gRead = true;
  std::ifstream in(std::filesystem::path(Beside(L"vjoy-stand-in.txt")));
  if (!in) {
    gDevices[1] = {1, "xyzr", 8};
    return;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    UINT id = 0;
    std::string status;
    Device device;
    if (!(fields >> id >> status >> device.axes >> device.buttons) || id < 1 || id > kDevices)
      continue;
    device.status = status == "free" ? 1 : status == "busy" ? 2 : 3;
    std::string refusing;
    device.refusing = (fields >> refusing) && refusing == "refusing";
    gDevices[id] = device;
  }
}

const Device* Find(UINT id) {
  ReadDevices();
  return id >= 1 && id <= kDevices ? &gDevices[id] : nullptr;
}

char AxisLetter(UINT axis) {
  switch (axis) {
    case 0x30:
      return 'x';
    case 0x31:
      return 'y';
    case 0x32:
      return 'z';
    case 0x35:
      return 'r';
    default:
      return '?';
  }
}

bool HasAxis(UINT id, UINT axis) {
  const Device* device = Find(id);
  return device != nullptr && device->status != 3 &&
         device->axes.find(AxisLetter(axis)) != std::string::npos;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    gModule = instance;
    Log("loaded");
  }
  return TRUE;
}

__declspec(dllexport) BOOL vJoyEnabled() {
  return TRUE;
}

__declspec(dllexport) int GetVJDStatus(UINT id) {
  const Device* device = Find(id);
  return device != nullptr ? device->status : 3;
}

__declspec(dllexport) BOOL AcquireVJD(UINT id) {
  const Device* device = Find(id);
  if (device == nullptr || device->status != 1) return FALSE;
  gDevices[id].status = 0;  // ours
  Log("acquire " + std::to_string(id));
  return TRUE;
}

__declspec(dllexport) void RelinquishVJD(UINT id) {
  const Device* device = Find(id);
  if (device == nullptr || device->status != 0) return;
  gDevices[id].status = 1;
  Log("relinquish " + std::to_string(id));
}

__declspec(dllexport) int GetVJDButtonNumber(UINT id) {
  const Device* device = Find(id);
  return device != nullptr ? device->buttons : 0;
}

__declspec(dllexport) BOOL GetVJDAxisExist(UINT id, UINT axis) {
  return HasAxis(id, axis) ? TRUE : FALSE;
}

__declspec(dllexport) BOOL GetVJDAxisMin(UINT id, UINT axis, LONG* minimum) {
  if (!HasAxis(id, axis)) return FALSE;
  *minimum = kMinimum;
  return TRUE;
}

__declspec(dllexport) BOOL GetVJDAxisMax(UINT id, UINT axis, LONG* maximum) {
  if (!HasAxis(id, axis)) return FALSE;
  *maximum = kMaximum;
  return TRUE;
}

// The record's first fields: the device, three axes the program leaves alone, X, Y, Z, the
// rotations, and the buttons at byte 76.
__declspec(dllexport) BOOL UpdateVJD(UINT id, void* data) {
  const Device* device = Find(id);
  if (device == nullptr || device->status != 0) return FALSE;
  if (device->refusing) {
    Log("refused " + std::to_string(id));
    return FALSE;
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  const auto field = [bytes](int offset) {
    LONG value = 0;
    CopyMemory(&value, bytes + offset, sizeof value);
    return value;
  };
  Log("update " + std::to_string(id) + " " + std::to_string(field(16)) + " " +
      std::to_string(field(20)) + " " + std::to_string(field(24)) + " " +
      std::to_string(field(36)) + " " + std::to_string(field(76)));
  return TRUE;
}

}  // extern "C"
