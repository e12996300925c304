#pragma once
// Which running program a profile belongs to, and which profile is in force while several run:
// the rules of per-game profiles, apart from watching the system's processes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stickvane {

// The name a running program is known by: its executable's file name; for a program run through
// Wine or Proton (the executable is Wine's, or the command line starts with a Windows program)
// the Windows executable its command line names first, so that "Z:\games\IL-2.exe" is "IL-2.exe"
// on Linux as on Windows.
std::string ProgramNameOf(std::string_view executable, const std::vector<std::string>& arguments);

// The program a profile's file is for: "IL-2.exe.qvx" is for "IL-2.exe"; nothing for a file
// that is no profile.
std::optional<std::string> ProgramOfProfile(std::string_view fileName);

// The file a profile for a program named as the user typed it goes in: "IL-2.exe" (blanks around
// it dropped, a typed ".qvx" not doubled) is "IL-2.exe.qvx". Nothing for a name no file can
// have on Windows or Linux: empty, a path, or a character Windows refuses in file names.
std::optional<std::string> ProfileFileName(std::string_view program);

// Program names compare without regard to case, as Windows' file names do.
bool SameProgram(std::string_view a, std::string_view b);
// Alphabetical order without regard to case, for lists of programs.
bool ProgramBefore(std::string_view a, std::string_view b);

// The programs with a profile that are running, in the order they started: the one started last
// has its profile in force; when it ends, the one before it.
class ActiveProfiles {
 public:
  // What runs now, as one look at the system found it. True when the program in force changed.
  bool Update(const std::vector<std::string>& running);
  // The program whose profile is in force; nothing when none runs.
  std::optional<std::string> Current() const;
  // Every program with a profile that runs, the one started first first.
  const std::vector<std::string>& Running() const { return started_; }

 private:
  std::vector<std::string> started_;
};

}  // namespace stickvane
