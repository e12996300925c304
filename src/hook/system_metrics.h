#pragma once
// The one system call the hook procedures make. On Windows it is user32's; elsewhere the host
// program provides and exports a function of the same name and meaning (0 = width, 1 = height
// of the primary screen), so the library stays free of any windowing system.

#if defined(_WIN32)
extern "C" __declspec(dllimport) int __stdcall GetSystemMetrics(int index);
#else
extern "C" int GetSystemMetrics(int index);
#endif
