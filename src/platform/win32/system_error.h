#pragma once
// The system's own words for a failure. The user is told what the program's messages say; the
// reason goes to the log (platform/log.h).
#include <string>
#include <string_view>

namespace stickvane::platform {

// A GetLastError code as FormatMessage words it, with its number ("The system cannot find the
// file specified. (error 2)"); the number alone where the system has no words for it.
std::string SystemErrorText(unsigned long error);

// "stickvane: <what>: <text> (error <number>)" in the log. Read GetLastError into a variable
// before building `what`: building a string may change it.
void LogSystemFailure(std::string_view what, unsigned long error);

}  // namespace stickvane::platform
