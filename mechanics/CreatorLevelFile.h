#pragma once
// CreatorLevelFile: a level built in the level creator, as kept in a level
// file of the data folder. A board (hexagon and nut kinds) keeps its layout,
// the cells deleted, the cells occupied or locked with the prices of the
// locked ones; a nut board also the pieces on its cells; a layered board the
// objects placed on its layers. Placed objects are named by their template,
// which must be one the creator offers, with their pose, palette colour and
// (bolts) the variant shown.
// No runtime state. File names are made from a number by a fixed pattern.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec3.h"

namespace plat {
class GameObject;
class Transform;
}

namespace Vantorel {

class GridGenerator;

class CreatorLevelFile {
 public:
  /// The kinds of level (the values of LevelCreator::LevelCreatorType).
  enum Kind : int { Hexagon = 0, Nuts = 1, Layers = 2 };
  struct Marker {
    int cell = 0;      ///< index among the board's cells
    int lockType = 0;  ///< OccupiedGrid::LockType
    int price = 0;     ///< price of a locked cell's cover (0 without one)
    bool operator==(const Marker&) const = default;
  };
  /// An object made from a template: a nut on a cell (slot = cell index, in its nut spawner or
  /// on the cell itself) or an object on a layer (slot = layer index).
  struct Placed {
    int slot = 0;
    bool inSpawner = false;
    std::string prefab;      ///< the template's name
    plat::Vec3 position;     ///< local position in its parent
    plat::Vec3 rotation;     ///< local Euler angles, degrees
    int color = -1;          ///< palette index of its colour (-1: left as the template has it)
    bool hidden = false;     ///< its colour is covered
    int variant = 0;         ///< the variant a bolt shows (BoltHolder), 0 for other objects
    bool operator==(const Placed&) const = default;
  };
  /// Templates a file may name, by their object names.
  using Templates = std::vector<const plat::GameObject*>;

  int kind = Hexagon;
  int gridType = 0, spawnPattern = 0;
  int columns = 1, rows = 1, outerRings = 1;
  float columnDistance = 1, rowDistance = 1;
  int layers = 0;                  ///< layered boards: the number of layers
  std::vector<int> deleted;        ///< indices of cells deleted in the creator, ascending
  std::vector<Marker> markers;     ///< occupied and locked cells, ascending
  std::vector<Placed> placed;      ///< nuts (nut boards) or layer objects (layered boards), in order
  bool operator==(const CreatorLevelFile&) const = default;

  static constexpr int kMaxNumber = 999;     ///< level numbers 1..999
  static constexpr int kMaxSide = 50;        ///< columns, rows and rings up to this
  static constexpr int kMaxPrice = 999;
  static constexpr int kMaxLayers = 64;
  static constexpr size_t kMaxPlaced = 4096;
  static constexpr int kMaxVariant = 63;
  static constexpr size_t kMaxNameLength = 64;  ///< template names: letters, digits, '_', '-', ' '
  static constexpr float kMaxCoordinate = 1000;

  /// The hexagon board an edited generator shows now.
  static CreatorLevelFile FromGenerator(const GridGenerator& g);
  /// The nut board an edited generator shows now: its layout and the pieces made from a template.
  static CreatorLevelFile FromNutBoard(const GridGenerator& g, const Templates& templates);
  /// The objects made from a template on the layers (children) of a holder, except `held` (an
  /// object still held by the placing tool).
  static CreatorLevelFile FromLayers(const plat::Transform& holder, const Templates& templates,
                                     const plat::GameObject* held);
  /// Gives a generator this layout and asks it to rebuild (markers: ApplyCells after the build).
  void ApplyLayout(GridGenerator& g) const;
  /// Deletes, occupies, locks and prices the cells of a generator built from this layout, and
  /// puts its nuts on them.
  void ApplyCells(GridGenerator& g, const Templates& templates) const;
  /// Replaces the template-made objects on a holder's layers by the ones of this file.
  void ApplyLayers(plat::Transform& holder, const Templates& templates) const;
  std::string ToJson() const;
  /// Parses a level file; nullopt with error naming the bad field.
  static std::optional<CreatorLevelFile> FromJson(const std::string& text, std::string& error);
  /// "<dataDir>/creator_level_<number>.json"; "" for a number outside 1..999.
  static std::string PathFor(const std::string& dataDir, int number);
  /// Numbers of the saved level files in the data folder, ascending.
  static std::vector<int> List(const std::string& dataDir);
  /// Reads level file `number` of the data folder; nullopt with an error for a missing or bad one.
  static std::optional<CreatorLevelFile> Load(const std::string& dataDir, int number, std::string& error);
  /// The template an object was made from: the one named as the object without its copy suffix.
  static const plat::GameObject* TemplateOf(const plat::GameObject& object, const Templates& templates);
};

}  // namespace Vantorel
