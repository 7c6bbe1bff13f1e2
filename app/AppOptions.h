#pragma once
// Command-line options of the game executable.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  static constexpr long kMaxFrames = 10'000'000;  ///< largest --frames (about 46 hours at 60 frames a second)
  static constexpr long kMaxLevel = 9999;         ///< largest --level

  std::string scene;          ///< first scene ("" = the first registered)
  long level = -1;            ///< level index a level scene starts at (-1 = the stored one)
  long frames = -1;           ///< frames to run (-1 = until the game quits)
  std::string dataDir = ".screwjam";  ///< folder of the preference store
  unsigned seed = 12345;      ///< engine random seed
  std::string input;          ///< input script of taps and drags to replay ("" = none)
  bool headless = false;      ///< no window even when a display exists
  std::string screenshot;     ///< draw --frames frames and write the last as a PNG ("" = none)
  bool verbose = false;       ///< keep the engine log on after start-up
  bool help = false;          ///< print the usage and exit

  /// Parses argv; on a bad flag returns nullopt and fills error. Numbers are plain decimal
  /// digits within their range; the data folder must not be empty.
  static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
  static std::string usage();  ///< the --help text
};
