#pragma once
// The system's own words for a failure. The user is told what the program's messages say; the
// reason goes to standard error, where whoever started the program from a terminal (or the
// session's journal) sees it.
#include <string>
#include <string_view>

namespace stickvane::platform {

// An errno value as the C library words it ("No such file or directory").
std::string SystemErrorText(int errnum);

// "stickvane: <what>: <text>" on standard error. Read errno into a variable before building
// `what`: building a string may change it.
void LogSystemFailure(std::string_view what, int errnum);

// "stickvane: <what>" on standard error, for a failure the library words itself (dlerror).
void LogFailure(std::string_view what);

}  // namespace stickvane::platform
