#pragma once
// LevelCreator: the in-game level creator of a template. Opening it puts the
// template into creator mode; the edited board (a grid generator) or layered
// object holder is copied into a test-game holder to play at once, or into
// the holder of a new level. Copies never change the edited work.
#include <optional>
#include <vector>

#include "mechanics/CreatorLevelFile.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace plat {
class Animation;
class GameObject;
class Transform;
}

namespace Vantorel {

class GridGenerator;
class ShowcaseParent;

class LevelCreator : public plat::Behaviour {
  PLAT_COMPONENT(LevelCreator, plat::Behaviour)

 public:
  enum class LevelCreatorType : int { HexaSortCreator = 0, NutsSortCreator = 1, ScrewsJamCreator = 2 };

  LevelCreatorType levelCreatorType = LevelCreatorType::HexaSortCreator;
  plat::Ref<plat::Animation> anim;                   ///< own clip player, found on the first frame
  plat::Ref<ShowcaseParent> showcase;                ///< the template root, found on the first frame
  std::vector<plat::Ref<plat::GameObject>> objectsToDisableOnLevelCreatorMode;
  plat::Ref<plat::Animation> gameModeAnim;           ///< plays "CloseGameMode" and "OpenGameMode"
  plat::Ref<GridGenerator> gridGeneratorLevelCreator, gridGeneratorTestGame, gridGeneratorNewLevelPrefab;
  plat::Ref<plat::Transform> objectsHolderLevelCreator, objectsHolderTestGame, objectsHolderNewLevelPrefab;
  plat::Ref<plat::GameObject> unsavedWorkPopup;      ///< asks before closing with unsaved work
  /// Templates a saved level may name besides the placing tool's (nut pieces, for one).
  std::vector<plat::Ref<plat::GameObject>> placeableTemplates;
  int lastSavedNumber = 0;                           ///< number of the level file saved or loaded last
  plat::Event<int> OnLevelSaved;                     ///< the number of a level file just written

  static constexpr float kCopyDelay = 0.8f;          ///< from a copy button to the copy
  static constexpr float kCellSetUpDelay = 0.5f;     ///< from a board copy to its cell set-up

  void start() override;
  /// Hides the tutorial hand and the listed objects; the template enters creator mode.
  void OpenLevelCreator();
  /// Shows the listed objects, deletes every generated cell and offered stack below; game mode.
  /// With unsaved work and an unsaved-work popup, the popup shows instead.
  void CloseLevelCreator();
  void ConfirmCloseLevelCreator();   ///< closes, unsaved work or not
  void CancelCloseLevelCreator();    ///< hides the unsaved-work popup
  /// The edited board differs from the one opened, saved or loaded last.
  bool HasUnsavedWork() const;
  /// Saves the edited work as the next numbered level file of the data folder.
  void SaveLevel();
  /// Loads a saved level file into the edited board or holder (a missing or bad file, or one of
  /// another kind, is logged and changes nothing).
  void LoadLevel(int number);
  /// The edited work as a level file would keep it (nullopt when the kind's board is missing).
  std::optional<CreatorLevelFile> Snapshot() const;
  /// The templates a level file may name: the placing tool's and placeableTemplates.
  CreatorLevelFile::Templates LevelTemplates() const;
  std::vector<int> SavedLevels() const;  ///< numbers of the saved level files
  /// Copies the work into the test game after the copy delay (a second press restarts the wait).
  void SpawnGridsForTestGame();
  /// Copies the work into the new level after the copy delay (a second press restarts the wait).
  void SpawnGridsForLevelPrefab();
  void SpawnGridsForTestGameRealSpawn();  ///< the test-game copy
  void SpawnGridsForNewLevelPrefab();     ///< the new-level copy
  /// After the delay, removes every active PhysicalButton below the board.
  plat::Routine RemoveSelectablePhysicalButtonComponentFromGrids(plat::Ref<plat::Transform> gridsParent, float timeDelay);
  /// After the delay, makes the copied cells match the edited ones: deleted cells go, occupied
  /// and locked markers follow one frame later, cover prices one more frame later.
  plat::Routine SetUpOccupiedComponentsForGrids(plat::Ref<plat::Transform> gridsParent, float timeDelay);
  /// In a copy of layered work: each "shape" object's in-world button becomes a ScrewManager and
  /// its DestroyGameobject goes; returns the "shape" objects.
  static std::vector<plat::GameObject*> MakeScrewedPlates(plat::GameObject& board);
  static void registerOps(plat::OpTable<LevelCreator>& t);

 private:
  void copyBoard(GridGenerator& target);
  void copyNuts(GridGenerator& target, bool testGame);
  void copyLayers(plat::Transform& target, bool testGame);
  void close();
  void clearLayeredTestGame();
  plat::Routine applyCells(CreatorLevelFile file);
  std::optional<CreatorLevelFile> saved_;  // the board as opened, saved or loaded last
  // The screws of the layered test game: a lifted screw leaves its copy for the template root.
  std::vector<plat::Ref<plat::GameObject>> testGameScrews_;
};

}  // namespace Vantorel
