#pragma once
// LevelLibrary: the game's level files. They are built into the game as text;
// a levels folder setting, when given, is read first so levels can be edited
// without a rebuild. File names come from this list only, never from input.
#include <optional>
#include <string>
#include <vector>

#include "content/LevelFile.h"

class LevelLibrary {
 public:
  struct Entry {
    const char* name;  ///< file name, e.g. "flat_0.json"
    const char* text;  ///< the file's JSON
  };
  static const std::vector<Entry>& embedded();  ///< the built-in files, sorted by name

  static void setFolder(std::string dir);         ///< folder read before the built-in files ("" = none)
  static const std::string& folder();             ///< the folder setting
  static std::string flatLevelName(int index);    ///< "flat_<index>.json"
  static int flatLevelCount();                    ///< consecutive flat levels from index 0
  static std::string threeDLevelName(int index);  ///< "3d_<index>.json"
  static int threeDLevelCount();                  ///< consecutive 3D levels from index 0
  static std::string colourRushLevelName(int index);  ///< "rush_<index>.json"
  static int colourRushLevelCount();                  ///< consecutive colour-rush levels from index 0
  /// Text of a listed file: the folder's copy when present (at most 1 MiB; a larger one or a
  /// folder of that name is an error, logged), else the built-in one.
  static std::optional<std::string> text(const std::string& name);
  /// The parsed flat level of an index; a missing or bad file logs an error and gives nullopt.
  static std::optional<LevelFile> flatLevel(int index);
  /// The parsed 3D level of an index, as flatLevel; a 3D level must list its models.
  static std::optional<LevelFile> threeDLevel(int index);
  /// The parsed colour-rush level of an index, as flatLevel; it must list its models and its layout.
  static std::optional<LevelFile> colourRushLevel(int index);

 private:
  static bool listed(const std::string& name);
  static int countOf(std::string (*nameOf)(int));
  static std::optional<LevelFile> parsed(const std::string& name);
};
