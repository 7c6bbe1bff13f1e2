/*
 * Turns a level index into a parsed LevelFile. The index becomes a file name, text finds its
 * contents in the optional folder or the built-in list, and parsed runs LevelFile::parse on them;
 * the 3D and colour-rush getters then check the parts their mode requires. Nothing is cached, so
 * each call reads and parses again and a changed folder setting affects the next load.
 */
#include "content/LevelLibrary.h"

#include "platform/base/Log.h"
#include "platform/base/TextFile.h"

namespace {
std::string& folderSetting() {
  static std::string dir;
  return dir;
}
}  // namespace

void LevelLibrary::setFolder(std::string dir) { folderSetting() = std::move(dir); }
const std::string& LevelLibrary::folder() { return folderSetting(); }

std::string LevelLibrary::flatLevelName(int index) { return "flat_" + std::to_string(index) + ".json"; }

std::string LevelLibrary::threeDLevelName(int index) { return "3d_" + std::to_string(index) + ".json"; }

// Probes names upward from 0 and stops at the first gap: with files 0, 1 and 3 the count is 2.
// Only built-in names count, so a file added to the folder alone creates no level.
int LevelLibrary::countOf(std::string (*nameOf)(int)) {
  int n = 0;
  while (listed(nameOf(n))) ++n;
  return n;
}

int LevelLibrary::flatLevelCount() { return countOf(&LevelLibrary::flatLevelName); }
int LevelLibrary::threeDLevelCount() { return countOf(&LevelLibrary::threeDLevelName); }
std::string LevelLibrary::colourRushLevelName(int index) { return "rush_" + std::to_string(index) + ".json"; }
int LevelLibrary::colourRushLevelCount() { return countOf(&LevelLibrary::colourRushLevelName); }

bool LevelLibrary::listed(const std::string& name) {
  for (const Entry& e : embedded())
    if (name == e.name) return true;
  return false;
}

std::optional<std::string> LevelLibrary::text(const std::string& name) {
  // Checked before the name is joined to the folder path, so an unlisted name never reaches the
  // file system.
  if (!listed(name)) {
    plat::Log::error("LevelLibrary: no level file named '", name, "'");
    return std::nullopt;
  }
  if (!folder().empty()) {
    std::string body, error;
    // Only a missing file falls through to the built-in copy; a failed read ends the call.
    switch (plat::TextFile::read(folder() + "/" + name, body, error)) {
      case plat::TextFile::Result::Ok: return body;
      case plat::TextFile::Result::Missing: break;  // the built-in copy serves
      case plat::TextFile::Result::Failed: plat::Log::error("LevelLibrary: ", error); return std::nullopt;
    }
  }
  for (const Entry& e : embedded())
    if (name == e.name) return std::string(e.text);
  return std::nullopt;
}

std::optional<LevelFile> LevelLibrary::flatLevel(int index) { return parsed(flatLevelName(index)); }

std::optional<LevelFile> LevelLibrary::threeDLevel(int index) {
  const std::string name = threeDLevelName(index);
  std::optional<LevelFile> level = parsed(name);
  if (level && !level->listsModels) {
    plat::Log::error("LevelLibrary: ", name, ": a 3D level needs a list of models");
    return std::nullopt;
  }
  return level;
}

std::optional<LevelFile> LevelLibrary::colourRushLevel(int index) {
  const std::string name = colourRushLevelName(index);
  std::optional<LevelFile> level = parsed(name);
  // The layout is optional in the parsed file, and LevelLoader cannot build the mode without it.
  if (level && (!level->listsModels || !level->colourRush)) {
    plat::Log::error("LevelLibrary: ", name, ": a colour-rush level needs a list of models and a colourRush layout");
    return std::nullopt;
  }
  return level;
}

std::optional<LevelFile> LevelLibrary::parsed(const std::string& name) {
  std::optional<std::string> body = text(name);
  // text has already logged the reason.
  if (!body) return std::nullopt;
  std::string error;
  std::optional<LevelFile> level = LevelFile::parse(*body, error);
  if (!level) plat::Log::error("LevelLibrary: ", name, ": ", error);
  return level;
}
