#include "config/config_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>

#include "config/config_response_block.h"
#include "config/message_text.h"
#include "emulation/mapping_tables.h"
#include "platform/file_io.h"

namespace stickvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPageValueCount = 3 * kRowsPerPage;
constexpr int kWheelStepsIndex = kMappingPageCount * kPageValueCount;
constexpr int kFirstKeyCodeIndex = kWheelStepsIndex + 1;
constexpr std::int32_t kKeyCodeMax = 255;
// Enough of a bad token to recognise it in the message without quoting a whole binary file.
constexpr std::size_t kShownTokenLength = 24;
// Longer than any value, even one with a sign and leading zeros: a token this long is a fault
// of its line at once, without reading on to its end (which may never come).
constexpr std::size_t kMaxTokenLength = 32;
// A file the program writes is under 2 KiB; the values must lie within this much of the start,
// so a huge file of blanks is refused as quickly as any other bad file.
constexpr std::int64_t kMaxBytesBeforeLastValue = 1 << 20;
// Notepad and other Windows editors begin UTF-8 text with the byte-order mark.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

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
  std::string shown;  // at most kShownTokenLength bytes of it
  bool truncated = false;
  bool tooLong = false;  // reading stopped at kMaxTokenLength
  bool isNumber = true;
  bool fits = true;
  std::int64_t value = 0;
};

// The token as a message shows it, escaped.
std::string Quoted(const Token& token) {
  return "\"" + Escaped(token.shown) + (token.truncated ? "...\"" : "\"");
}

// Reads values separated by any white space, keeping count of lines for the messages.
class ValueReader {
 public:
  explicit ValueReader(std::istream& in) : in_(in) { SkipByteOrderMark(); }

  int line() const { return line_; }
  // More was read than any good file needs before its last value.
  bool overlong() const { return read_ > kMaxBytesBeforeLastValue; }

  // Skips white space; false at the end of the input, or past the limit of bytes.
  bool SkipBlanks() {
    char c = 0;
    while (Get(c)) {
      if (c == '\n') ++line_;
      if (!IsBlank(c)) {
        Unget();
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
    while (Get(c)) {
      if (IsBlank(c)) {
        Unget();
        break;
      }
      if (length == kMaxTokenLength) {
        token.tooLong = true;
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

  // The rest of the current line, without its line end; false when it is longer than maxLength
  // (reading stops there) or nothing is left. Counts the line.
  bool ReadLine(std::string& line, std::size_t maxLength) {
    line.clear();
    char c = 0;
    while (Get(c)) {
      if (c == '\n') {
        ++line_;
        return true;
      }
      if (line.size() == maxLength) return false;
      line += c;
    }
    return !line.empty();
  }

  bool failed() const { return in_.bad(); }

 private:
  bool Get(char& c) {
    if (overlong()) return false;
    lastFromPending_ = pendingPos_ < pending_.size();
    if (lastFromPending_) {
      c = pending_[pendingPos_++];
    } else if (!in_.get(c)) {
      return false;
    }
    ++read_;
    return true;
  }
  void Unget() {
    if (lastFromPending_) {
      --pendingPos_;
    } else {
      in_.unget();
    }
    --read_;
  }

  // Only a whole mark is skipped; the bytes of a partial one are read again as text.
  void SkipByteOrderMark() {
    char c = 0;
    for (const char expected : kUtf8ByteOrderMark) {
      if (in_.peek() != static_cast<unsigned char>(expected) || !in_.get(c)) return;
      pending_ += c;
    }
    pending_.clear();
    read_ = static_cast<std::int64_t>(kUtf8ByteOrderMark.size());
  }

  std::istream& in_;
  std::string pending_;  // read from the stream already, to be read again
  std::size_t pendingPos_ = 0;
  bool lastFromPending_ = false;
  int line_ = 1;
  std::int64_t read_ = 0;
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

// Longer than any line of the [response] block the program writes.
constexpr std::size_t kMaxBlockLineLength = 64;

// What follows the 121 values. A classic file may hold anything there, and a classic reader
// ignores it; only a [response] header makes the rest a block, read with the same strictness.
std::optional<ConfigLoadError> ReadResponseBlock(ValueReader& reader, ResponseSettings& settings) {
  std::string line;
  if (!reader.SkipBlanks()) return std::nullopt;
  if (!reader.ReadLine(line, kMaxBlockLineLength)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.find_last_not_of(" \t") != kResponseBlockHeader.size() - 1 ||
      line.compare(0, kResponseBlockHeader.size(), kResponseBlockHeader) != 0) {
    return std::nullopt;
  }
  ResponseBlockReader block;
  int number = reader.line();
  for (; reader.ReadLine(line, kMaxBlockLineLength); number = reader.line()) {
    if (auto fault = block.ReadLine(line)) return ConfigLoadError{number, *fault};
  }
  if (reader.failed()) return ConfigLoadError{number, "the file could not be read."};
  if (reader.overlong()) {
    return ConfigLoadError{number,
                           "the [response] block does not end within the file's first MiB."};
  }
  if (line.size() == kMaxBlockLineLength) {
    return ConfigLoadError{number, "the line is too long for the [response] block."};
  }
  settings = block.settings();
  return std::nullopt;
}

}  // namespace

std::string FormatConfig(const Settings& settings) {
  std::string text;
  for (std::int32_t value : ToValues(settings)) {
    text += std::to_string(value);
    text += "\r\n";
  }
  return text + FormatResponseBlock(settings.response);
}

ConfigLoadResult ParseConfig(std::istream& in) {
  ValueReader reader(in);
  std::array<std::int32_t, kSettingValueCount> values{};
  for (int index = 0; index < kSettingValueCount; ++index) {
    if (!reader.SkipBlanks()) {
      if (reader.failed()) return Failure(reader.line(), "the file could not be read.");
      if (reader.overlong()) {
        return Failure(reader.line(), "the " + std::to_string(kSettingValueCount) +
                                          " values do not lie within the file's first MiB.");
      }
      return Failure(reader.line(), "the file ends after " + std::to_string(index) + " of " +
                                        std::to_string(kSettingValueCount) + " values.");
    }
    const int line = reader.line();
    const Token token = reader.ReadToken();
    if (reader.failed()) return Failure(line, "the file could not be read.");
    if (token.tooLong) return Failure(line, Quoted(token) + " is too long to be a value.");
    if (reader.overlong()) {
      return Failure(line, "the " + std::to_string(kSettingValueCount) +
                               " values do not lie within the file's first MiB.");
    }
    if (!token.isNumber) return Failure(line, Quoted(token) + " is not a whole number.");
    if (!token.fits) return Failure(line, Quoted(token) + " does not fit in 32 bits.");
    const auto value = static_cast<std::int32_t>(token.value);
    const ValueKind kind = KindOfValue(index);
    if (auto fault = CheckValue(kind, value)) return Failure(line, *fault);
    values[index] = Settle(kind, value);
  }
  Settings settings = FromValues(values);
  if (auto fault = ReadResponseBlock(reader, settings.response)) {
    return ConfigLoadResult{std::nullopt, *fault};
  }
  return ConfigLoadResult{std::move(settings), {}};
}

ConfigLoadResult LoadConfigFile(const fs::path& path) {
  const platform::OpenedFile file = platform::OpenRegularFile(path);
  if (!file.stream) return Failure(0, file.reason);
  return ParseConfig(*file.stream);
}

std::string LoadFailureMessage(const ConfigLoadError& error, std::string_view source) {
  std::string message = "Failed to load config.\n";
  if (!source.empty()) message.append(source).append("\n");
  if (error.line > 0) message += "Line " + std::to_string(error.line) + ": ";
  message += error.reason;
  message += "\nThe current configuration is kept.";
  return message;
}

bool SaveConfigFile(const fs::path& path, const Settings& settings) {
  try {
    return platform::ReplaceFileContents(path, FormatConfig(settings));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace stickvane
