#include "config/config_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "emulation/mapping_tables.h"

namespace stickvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPageValueCount = 3 * kRowsPerPage;
constexpr int kWheelStepsIndex = kMappingPageCount * kPageValueCount;
constexpr int kFirstKeyCodeIndex = kWheelStepsIndex + 1;
constexpr std::int32_t kKeyCodeMax = 255;
// Enough of a bad token to recognise it in the message without quoting a whole binary file.
constexpr std::size_t kShownTokenLength = 24;

enum class ValueKind { Condition, Action, Percent, WheelSteps, KeyCode };

ValueKind KindOfValue(int index) {
  if (index >= kFirstKeyCodeIndex) return ValueKind::KeyCode;
  if (index == kWheelStepsIndex) return ValueKind::WheelSteps;
  switch ((index % kPageValueCount) / kRowsPerPage) {
    case 0:
      return ValueKind::Condition;
    case 1:
      return ValueKind::Action;
    default:
      return ValueKind::Percent;
  }
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

struct Token {
  std::string shown;  // at most kShownTokenLength characters of it
  bool truncated = false;
  bool isNumber = true;
  bool fits = true;
  std::int64_t value = 0;
};

std::string Quoted(const Token& token) {
  return "\"" + token.shown + (token.truncated ? "..." : "") + "\"";
}

// Reads values separated by any white space, keeping count of lines for the messages.
class ValueReader {
 public:
  explicit ValueReader(std::istream& in) : in_(in) {}

  int line() const { return line_; }

  // Skips white space; false at the end of the input.
  bool SkipBlanks() {
    char c = 0;
    while (in_.get(c)) {
      if (c == '\n') ++line_;
      if (!IsBlank(c)) {
        in_.unget();
        return true;
      }
    }
    return false;
  }

  // An optional sign and one or more decimal digits, up to the next white space.
  Token ReadToken() {
    Token token;
    bool negative = false;
    std::size_t digits = 0;
    std::size_t length = 0;
    char c = 0;
    while (in_.get(c)) {
      if (IsBlank(c)) {
        in_.unget();
        break;
      }
      if (length < kShownTokenLength) {
        token.shown += c;
      } else {
        token.truncated = true;
      }
      if (length == 0 && (c == '-' || c == '+')) {
        negative = c == '-';
      } else if (c >= '0' && c <= '9') {
        ++digits;
        // Past 2^32 the exact value no longer matters, only that it does not fit; stopping there
        // keeps a long run of digits from overflowing the accumulator.
        if (token.value <= std::numeric_limits<std::uint32_t>::max()) {
          token.value = token.value * 10 + (c - '0');
        }
      } else {
        token.isNumber = false;
      }
      ++length;
    }
    if (digits == 0) token.isNumber = false;
    if (negative) token.value = -token.value;
    token.fits = token.value >= std::numeric_limits<std::int32_t>::min() &&
                 token.value <= std::numeric_limits<std::int32_t>::max();
    return token;
  }

  bool failed() const { return in_.bad(); }

 private:
  std::istream& in_;
  int line_ = 1;
};

std::string OutsideRange(std::string_view what, std::int32_t value, std::string_view range) {
  return std::string{what} + " " + std::to_string(value) + " is outside " + std::string{range} +
         ".";
}

// The fault of a value of this kind, or nothing when it is acceptable.
std::optional<std::string> CheckValue(ValueKind kind, std::int32_t value) {
  switch (kind) {
    case ValueKind::Condition:
      if (value < kNoSelection || value >= kConditionItemCount) {
        return OutsideRange("condition index", value, "-1..25");
      }
      break;
    case ValueKind::Action:
      if (value < kNoSelection || value >= kActionItemCount) {
        return OutsideRange("action index", value, "-1..8");
      }
      break;
    case ValueKind::KeyCode:
      if (value < 0 || value > kKeyCodeMax) return OutsideRange("key code", value, "0..255");
      break;
    case ValueKind::Percent:
    case ValueKind::WheelSteps:
      break;
  }
  return std::nullopt;
}

// The spinners keep their positions within their range, so the file's value is taken as they
// would take it rather than refused.
std::int32_t Settle(ValueKind kind, std::int32_t value) {
  if (kind == ValueKind::Percent || kind == ValueKind::WheelSteps) {
    return std::clamp(value, kPercentMin, kPercentMax);
  }
  return value;
}

ConfigLoadResult Failure(int line, std::string reason) {
  return ConfigLoadResult{std::nullopt, ConfigLoadError{line, std::move(reason)}};
}

fs::path ResolveSymlinks(fs::path path) {
  // Follow the chain by hand so that a link to a file not yet created still names that file.
  constexpr int kMaxLinks = 40;
  std::error_code ec;
  for (int i = 0; i < kMaxLinks && fs::is_symlink(fs::symlink_status(path, ec)); ++i) {
    const fs::path link = fs::read_symlink(path, ec);
    if (ec) break;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return path;
}

// The old file must not be replaced when the user may not write it: a read-only file stays
// read-only even for an account whose rights would let it replace the file.
bool MayWriteExisting(const fs::path& target) {
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (ec) return false;
  if (!fs::is_regular_file(status)) return false;
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
  // Opening for appending changes nothing, but fails where the rights of this account do.
  std::ofstream probe(target, std::ios::binary | std::ios::app);
  return probe.is_open();
}

fs::path TemporaryBeside(const fs::path& target) {
  std::random_device random;
  std::uniform_int_distribution<std::uint32_t> digits;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::ostringstream name;
    name << "." << target.filename().string() << "." << std::hex << digits(random) << ".tmp";
    fs::path candidate = target;
    candidate.replace_filename(name.str());
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  return {};
}

bool WriteWhole(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out.good()) return false;
  out.close();
  return !out.fail();
}

}  // namespace

std::string FormatConfig(const Settings& settings) {
  std::string text;
  for (std::int32_t value : ToValues(settings)) {
    text += std::to_string(value);
    text += "\r\n";
  }
  return text;
}

ConfigLoadResult ParseConfig(std::istream& in) {
  ValueReader reader(in);
  std::array<std::int32_t, kSettingValueCount> values{};
  for (int index = 0; index < kSettingValueCount; ++index) {
    if (!reader.SkipBlanks()) {
      if (reader.failed()) return Failure(reader.line(), "the file could not be read.");
      return Failure(reader.line(), "the file ends after " + std::to_string(index) + " of " +
                                        std::to_string(kSettingValueCount) + " values.");
    }
    const int line = reader.line();
    const Token token = reader.ReadToken();
    if (reader.failed()) return Failure(line, "the file could not be read.");
    if (!token.isNumber) return Failure(line, Quoted(token) + " is not a whole number.");
    if (!token.fits) return Failure(line, Quoted(token) + " does not fit in 32 bits.");
    const auto value = static_cast<std::int32_t>(token.value);
    const ValueKind kind = KindOfValue(index);
    if (auto fault = CheckValue(kind, value)) return Failure(line, *fault);
    values[index] = Settle(kind, value);
  }
  return ConfigLoadResult{FromValues(values), {}};
}

ConfigLoadResult LoadConfigFile(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return Failure(0, "The file cannot be opened for reading.");
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return Failure(0, "The file cannot be opened for reading.");
  return ParseConfig(in);
}

std::string LoadFailureMessage(const ConfigLoadError& error) {
  std::string message = "Failed to load config.\n";
  if (error.line > 0) message += "Line " + std::to_string(error.line) + ": ";
  message += error.reason;
  message += "\nThe current configuration is kept.";
  return message;
}

bool SaveConfigFile(const fs::path& path, const Settings& settings) {
  fs::path temporary;
  try {
    const fs::path target = ResolveSymlinks(path);
    std::error_code ec;
    const bool exists = fs::exists(fs::symlink_status(target, ec));
    if (exists && !MayWriteExisting(target)) return false;

    temporary = TemporaryBeside(target);
    if (temporary.empty()) return false;
    if (!WriteWhole(temporary, FormatConfig(settings))) {
      fs::remove(temporary, ec);
      return false;
    }
    if (exists) {
      // Keep the old file's rights; failing to is no reason to lose the save.
      const fs::file_status old = fs::status(target, ec);
      if (!ec) fs::permissions(temporary, old.permissions(), ec);
    }
    fs::rename(temporary, target, ec);
    if (ec) {
      fs::remove(temporary, ec);
      return false;
    }
    return true;
  } catch (...) {
    // Allocation or path conversion failures: the old file has not been touched yet.
    if (!temporary.empty()) {
      std::error_code ec;
      fs::remove(temporary, ec);
    }
    return false;
  }
}

}  // namespace stickvane
