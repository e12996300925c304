#include "config/profile_matching.h"

#include <algorithm>
#include <cctype>

namespace stickvane {

namespace {

constexpr std::string_view kProfileExtension = ".qvx";

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameProgram(text.substr(text.size() - end.size()), end);
}

// The last part of a path, with either system's separators.
std::string_view FileNameOf(std::string_view path) {
  const auto separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool IsWine(std::string_view executable) {
  const std::string_view name = FileNameOf(executable);
  return name.size() >= 4 && SameProgram(name.substr(0, 4), "wine");
}

}  // namespace

bool SameProgram(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool ProgramBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

std::string ProgramNameOf(std::string_view executable, const std::vector<std::string>& arguments) {
  const bool windowsProgram =
      IsWine(executable) || (!arguments.empty() && EndsWithNoCase(arguments.front(), ".exe"));
  if (windowsProgram) {
    for (const std::string& argument : arguments) {
      if (EndsWithNoCase(argument, ".exe")) return std::string(FileNameOf(argument));
    }
  }
  return std::string(FileNameOf(executable));
}

std::optional<std::string> ProfileFileName(std::string_view program) {
  constexpr std::string_view kBlanks = " \t";
  const auto first = program.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  program = program.substr(first, program.find_last_not_of(kBlanks) - first + 1);
  if (EndsWithNoCase(program, kProfileExtension)) program.remove_suffix(kProfileExtension.size());
  const bool refused = std::any_of(program.begin(), program.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
  });
  if (program.empty() || refused || program == "." || program == "..") return std::nullopt;
  return std::string(program) + std::string(kProfileExtension);
}

std::optional<std::string> ProgramOfProfile(std::string_view fileName) {
  if (fileName.size() <= kProfileExtension.size() || !EndsWithNoCase(fileName, kProfileExtension))
    return std::nullopt;
  return std::string(fileName.substr(0, fileName.size() - kProfileExtension.size()));
}

bool ActiveProfiles::Update(const std::vector<std::string>& running) {
  const std::optional<std::string> before = Current();
  std::erase_if(started_, [&](const std::string& program) {
    return std::none_of(running.begin(), running.end(),
                        [&](const std::string& now) { return SameProgram(now, program); });
  });
  for (const std::string& now : running) {
    const bool known =
        std::any_of(started_.begin(), started_.end(),
                    [&](const std::string& program) { return SameProgram(now, program); });
    if (!known) started_.push_back(now);
  }
  const std::optional<std::string> after = Current();
  return before.has_value() != after.has_value() ||
         (before && after && !SameProgram(*before, *after));
}

std::optional<std::string> ActiveProfiles::Current() const {
  if (started_.empty()) return std::nullopt;
  return started_.back();
}

}  // namespace stickvane
