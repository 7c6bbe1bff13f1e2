#include "content/LevelLibrary.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"

namespace {
std::string& folderSetting() {
  static std::string dir;
  return dir;
}
}  // namespace

void LevelLibrary::setFolder(std::string dir) { folderSetting() = std::move(dir); }
const std::string& LevelLibrary::folder() { return folderSetting(); }

std::string LevelLibrary::flatLevelName(int index) { return "flat_" + std::to_string(index) + ".json"; }

int LevelLibrary::flatLevelCount() {
  int n = 0;
  while (listed(flatLevelName(n))) ++n;
  return n;
}

bool LevelLibrary::listed(const std::string& name) {
  for (const Entry& e : embedded())
    if (name == e.name) return true;
  return false;
}

std::optional<std::string> LevelLibrary::text(const std::string& name) {
  if (!listed(name)) {
    plat::Log::error("LevelLibrary: no level file named '", name, "'");
    return std::nullopt;
  }
  if (!folder().empty()) {
    std::ifstream in(folder() + "/" + name, std::ios::binary);
    if (in) {
      std::ostringstream s;
      s << in.rdbuf();
      return s.str();
    }
  }
  for (const Entry& e : embedded())
    if (name == e.name) return std::string(e.text);
  return std::nullopt;
}

std::optional<LevelFile> LevelLibrary::flatLevel(int index) {
  const std::string name = flatLevelName(index);
  std::optional<std::string> body = text(name);
  if (!body) return std::nullopt;
  std::string error;
  std::optional<LevelFile> level = LevelFile::parse(*body, error);
  if (!level) plat::Log::error("LevelLibrary: ", name, ": ", error);
  return level;
}
