// Writes the fuzzer's seed corpus into the folder given: configuration files as the program's
// own save writes them (the presets and one using every kind of value at its edges), and the
// forms other editors give the same text (LF line ends, a UTF-8 byte-order mark).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "config/config_file.h"
#include "config/presets.h"

namespace {

using namespace stickvane;

Settings Edges() {
  Settings settings = DefaultPreset();
  int n = 0;
  for (auto& page : settings.rows) {
    for (MappingRow& row : page) {
      row.condition = n % 2 == 0 ? kNoSelection : kConditionItemCount - 1;
      row.action = n % 3 == 0 ? kNoSelection : kActionItemCount - 1;
      row.percent = n % 2 == 0 ? kPercentMin : kPercentMax;
      ++n;
    }
  }
  settings.wheelSteps = kPercentMax;
  for (int cell = 0; cell < kBindingCellCount; ++cell) settings.keyCodes[cell] = cell % 2 ? 255 : 0;
  return settings;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const struct {
    const char* name;
    Settings settings;
  } saves[] = {
      {"default.qvx", DefaultPreset()}, {"zero.qvx", ZeroPreset()}, {"edges.qvx", Edges()}};
  for (const auto& save : saves) {
    if (!SaveConfigFile(folder / save.name, save.settings)) {
      std::fprintf(stderr, "cannot save %s\n", save.name);
      return 1;
    }
  }
  std::string lf = ReadAll(folder / "default.qvx");
  std::erase(lf, '\r');
  const bool written =
      Write(folder / "default-lf.qvx", lf) &&
      Write(folder / "default-bom.qvx", "\xEF\xBB\xBF" + ReadAll(folder / "default.qvx"));
  return written ? 0 : 1;
}
