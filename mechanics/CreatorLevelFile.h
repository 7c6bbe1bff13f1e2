#pragma once
// CreatorLevelFile: a hexagon-sort board built in the level creator, as kept
// in a level file of the data folder: the board's layout, the cells deleted,
// the cells occupied or locked and the prices of the locked ones. No runtime
// state. File names are made from a number by a fixed pattern.
#include <optional>
#include <string>
#include <vector>

namespace Vantorel {

class GridGenerator;

class CreatorLevelFile {
 public:
  struct Marker {
    int cell = 0;      ///< index among the board's cells
    int lockType = 0;  ///< OccupiedGrid::LockType
    int price = 0;     ///< price of a locked cell's cover (0 without one)
    bool operator==(const Marker&) const = default;
  };
  int gridType = 0, spawnPattern = 0;
  int columns = 1, rows = 1, outerRings = 1;
  float columnDistance = 1, rowDistance = 1;
  std::vector<int> deleted;        ///< indices of cells deleted in the creator, ascending
  std::vector<Marker> markers;     ///< occupied and locked cells, ascending
  bool operator==(const CreatorLevelFile&) const = default;

  static constexpr int kMaxNumber = 999;     ///< level numbers 1..999
  static constexpr int kMaxSide = 50;        ///< columns, rows and rings up to this
  static constexpr int kMaxPrice = 999;

  /// The board an edited generator shows now.
  static CreatorLevelFile FromGenerator(const GridGenerator& g);
  /// Gives a generator this layout and asks it to rebuild (markers: ApplyCells after the build).
  void ApplyLayout(GridGenerator& g) const;
  /// Deletes, occupies, locks and prices the cells of a generator built from this layout.
  void ApplyCells(GridGenerator& g) const;
  std::string ToJson() const;
  /// Parses a level file; nullopt with error naming the bad field.
  static std::optional<CreatorLevelFile> FromJson(const std::string& text, std::string& error);
  /// "<dataDir>/creator_level_<number>.json"; "" for a number outside 1..999.
  static std::string PathFor(const std::string& dataDir, int number);
  /// Numbers of the saved level files in the data folder, ascending.
  static std::vector<int> List(const std::string& dataDir);
};

}  // namespace Vantorel
