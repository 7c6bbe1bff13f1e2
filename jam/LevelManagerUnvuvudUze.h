#pragma once
// LevelManagerUnvuvudUze: the level setup of a jam level. In play it colours
// the level's containers from their stored palette indices, answers which
// screws are still on the model and performs the shuffle booster: the colours
// of the screws on the model are permuted (flat and 3D levels), or those of the
// waiting containers among containers of one size (colour rush). One shuffle
// runs at a time; only screws still on the model (not reserved, flying or
// seated) and containers still waiting (no reserved hole, not sent to a slot)
// take part, so the colours always stay the multiset the holes need.
// While content is edited (not playing) the same component is the level
// builder: it makes the containers from a colour list, spreads screws over the
// blocks so that their count and colours match the holes, and moves screws
// that overlap.
#include <map>
#include <string>
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

class ContainerHolesHolder;
class CubeWithScrews;
class ScrewForJam;

class LevelManagerUnvuvudUze : public plat::Behaviour {
  PLAT_COMPONENT(LevelManagerUnvuvudUze, plat::Behaviour)

 public:
  using StackColor = Vantorel::StackColors::StackColor;

  /// The builder's record of one container.
  struct ContainerSetupData {
    StackColor color = StackColor::Blue;  ///< palette index
    int holeCount = 0;                    ///< visible holes
  };

  static constexpr int kShuffleFlashes = 3;            ///< random-colour flashes before the final colours
  static constexpr float kShuffleFlashDelay = 0.2f;    ///< seconds between flashes
  static constexpr float kColourRushShuffleWait = 1.5f;///< seconds before a colour-rush shuffle starts
  static constexpr int kColourNames = 6;               ///< named palette indices (Blue .. Purple)

  static inline plat::Ref<LevelManagerUnvuvudUze> instance;  ///< the level scene's setup

  bool useMixedContainers = false;          ///< containers of several sizes (4, 6, 8 holes)
  bool canReplace = false;                  ///< mixed builder: replace containers by the template of their size
  bool updateContainers = false;            ///< builder request: rebuild the containers
  int containerCount = 1;                   ///< single-size builder: number of containers
  plat::Ref<plat::Transform> containerHolder;  ///< parent of the level's containers (the queue)
  plat::Ref<plat::GameObject> containerPrefab; ///< single-size template, and the fallback template
  std::vector<StackColor> stackColorsList;  ///< palette index of each container in order
  plat::Ref<plat::GameObject> container4HolesPrefab;  ///< template with 4 holes
  plat::Ref<plat::GameObject> container6HolesPrefab;  ///< template with 6 holes
  plat::Ref<plat::GameObject> container8HolesPrefab;  ///< template with 8 holes
  std::vector<int> holeTypes{4, 6, 8};      ///< mixed builder without replacing: size of new container i
  bool updateScrews = false;                ///< builder request: spread the screws anew
  plat::Ref<plat::Transform> bigCubesHolder;  ///< parent of the model's blocks
  int holesPerContainer = 3;                ///< single-size builder: holes per container
  bool checkOverlappingScrewsAfterSpawn = true;  ///< run the overlap removal after spreading
  plat::Vec3 overlapBoxSize;                ///< full size of the box that tests screw overlaps
  std::vector<ContainerSetupData> savedSetup;  ///< the builder's record; non-empty marks a built level
  Vantorel::StackColorsRef stackColor;      ///< palette used by ShuffelColors
  int colorCounter = 0;                     ///< ShuffelColors: screws coloured with the current index
  int colorIndex = 0;                       ///< ShuffelColors: current palette index
  std::vector<plat::Ref<ScrewForJam>> activeScrews;  ///< filled by ChangeScrewClrs, read by ShuffelColors
  int holeIndex = 0;                        ///< not read

  void awake() override;      ///< instance, then the set-up of a built level (in play)
  void onDisable() override;  ///< an interrupted shuffle puts the colours back
  void onValidate() override; ///< the level builder, while editing only

  // ---- play ----------------------------------------------------------------
  /// For every active block under bigCubesHolder, in hierarchy order, the screw of each child
  /// flagged as holding one. Empty without bigCubesHolder. Valid for the current frame.
  std::vector<ScrewForJam*> CurrentScrews() const;
  /// A shuffle (either kind) runs; a new one is refused until it ends.
  bool isShuffling() const { return run_.active; }
  /// Classic shuffle booster: permutes the colours of the screws on the model after three flashes.
  /// False (nothing happens, nothing should be spent) when a shuffle runs or the component is inactive.
  bool ShuffelScrew();
  /// Colour-rush shuffle booster: AnimateShufflePowerHubColors(0.2, 3).
  bool ShufflePowerHubColors();
  /// Starts the colour-rush shuffle; false (nothing happens) when a shuffle runs, without mixed
  /// containers or containerHolder, or when the component is inactive.
  bool AnimateShufflePowerHubColors(float flashDelay, int flashCount);
  plat::Routine ShuffleAnimation();                                 ///< the classic shuffle
  plat::Routine AnimateShuffleRoutine(float flashDelay, int flashCount);  ///< the colour-rush shuffle
  /// Reorders stackColorsList so that no two neighbours are equal (20 tries; else kept, with a warning).
  void ShuffleStackColorsList();
  /// Colours every container under containerHolder from its own palette index.
  void UpdateContainersFromSaved();

  // ---- kept operations without a caller ---------------------------------------
  void ChangeScrewClrs();  ///< permutes the flagged spots' colour entries and refreshes their blocks
  void ShuffelColors();    ///< colours activeScrews three at a time with successive palette indices
  /// A uniformly drawn colour among those counted above 0; Blue when none.
  static StackColor GetRandomAvailableColor(const std::map<StackColor, int>& counts);
  /// The template for a size (8, 6, 4), else the single-size template; null when neither is set.
  plat::GameObject* GetPrefabBySize(int holes) const;

  // ---- level builder (editing only; refused with a warning in play) ------------
  void UpdateStackColorsList();  ///< grows (Blue) or cuts stackColorsList to containerCount
  void UpdateContainers();       ///< makes, replaces or adds containers under containerHolder
  void SaveCurrentSetup();       ///< savedSetup := colour and size of every container (not "old")
  void SpawnScrews();            ///< flags as many spots as holes (one per block at least) and colours them
  void UpdateScrews();           ///< every block shows its flagged spots and recolours them
  void CheckOverlapingScrews();  ///< moves one screw of each overlapping pair to a free slot
  /// Gives the flagged spots, in block and slot order, the colours the holes need, in random order.
  void AssignColorsToScrews(const std::vector<CubeWithScrews*>& blocks);
  /// Holes per colour over the containers under containerHolder.
  std::map<StackColor, int> CalculateScrewColorRequirements() const;
  /// Flags the first free slot of the block (other than excludeIndex) whose box meets no screw.
  bool TryEnableNonOverlappingScrew(CubeWithScrews* block, int excludeIndex, StackColor colour);

  static void registerOps(plat::OpTable<LevelManagerUnvuvudUze>& t);

 private:
  // One entry of a running shuffle: what takes part and the colour it had when the shuffle began.
  struct ScrewEntry {
    plat::Ref<ScrewForJam> screw;
    int colour = 0;
    bool restored = false;  // left the model during the shuffle: shown in its own colour again
  };
  struct ContainerEntry {
    plat::Ref<ContainerHolesHolder> container;
    StackColor colour = StackColor::Blue;
    bool restored = false;
  };
  // The running shuffle; a copy of the component starts with none (routines are not copied).
  struct ShuffleRun {
    bool active = false;
    std::vector<ScrewEntry> screws;
    std::vector<ContainerEntry> containers;
    ShuffleRun() = default;
    ShuffleRun(const ShuffleRun&) {}
    ShuffleRun& operator=(const ShuffleRun&) { return *this; }
  };

  bool canStartShuffle(const char* what) const;
  bool editing(const char* op) const;        // the builder runs only while content is edited
  bool stillOnModel(const ScrewForJam& s) const;
  bool stillWaiting(const ContainerHolesHolder& c) const;
  void restoreLeavers();                     // entries that left show their own colour again
  void restoreAll();                         // an interrupted shuffle: every entry its own colour
  plat::Routine flashWait(float seconds);    // waits, putting back leavers every frame
  std::vector<CubeWithScrews*> blocks() const;
  std::vector<ContainerHolesHolder*> containersUnderHolder() const;
  void logScrewColours(const char* when, const std::vector<ScrewEntry>& entries) const;

  ShuffleRun run_;
};
