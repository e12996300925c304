#pragma once
// The system's own words for a failure. The user is told what the program's messages say; the
// reason goes to the log (platform/log.h).
#include <string>
#include <string_view>

namespace stickvane::platform {

// An errno value as the C library words it ("No such file or directory").
std::string SystemErrorText(int errnum);

// "stickvane: <what>: <text>" in the log. Read errno into a variable before building `what`:
// building a string may change it.
void LogSystemFailure(std::string_view what, int errnum);

}  // namespace stickvane::platform
