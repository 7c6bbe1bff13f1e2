#pragma once
// CheckNeighbours: a cell of a stack board. Its children are the pieces of
// its stack (child 0 at the bottom). The cell answers the colour questions of
// the stack mechanics (top colour, second colour, similarity), runs the
// neighbour merge (pairs with the cells its sphere probe meets trade their
// similar top runs, one check at a time through the template's queue) and
// finds and clears full runs of one colour at its top.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class CheckNeighboursQueue;
class HighlightMatchingStack;
class LockInStack;
class ParabolicJump;
class ShowcaseParent;
class SphereCaster;

class CheckNeighbours : public plat::Behaviour {
  PLAT_COMPONENT(CheckNeighbours, plat::Behaviour)

 public:
  plat::Ref<CheckNeighboursQueue> queueManager;    ///< the template's check queue, found on the first frame
  plat::Ref<ShowcaseParent> showcaseParent;        ///< the template root, found on the first frame
  bool isCheckingForSlices = false;                ///< cake cell: pairs trade slices
  bool canMatchStackOnThisGrid = true;             ///< full runs found here are cleared
  bool canHighlightThisGrid = false;               ///< full runs found here are highlighted
  int maxCountOfStackChildren = 999;               ///< capacity for receiving pieces
  int maxCountOfStackChildrenIfHasLockedSlots = 999;  ///< capacity of tap selection with key-locked slots
  int leaveEmptyStack = 0;                         ///< extra empty places counted by GetNextPosition
  plat::Vec3 stackDirection{0, 1, 0};
  float distanceOfStackedObjects = 0.104f;
  plat::Ref<HighlightMatchingStack> currentHighlighter;
  plat::Ref<SphereCaster> sphereCaster;
  plat::Color thisColor = plat::Color::white();    ///< receiver's top colour at the present pair step
  plat::Color latestMatchedColor = plat::Color::white();  ///< colour of the last piece a clear removed
  plat::Ref<ParabolicJump> latestJump;             ///< read by no operation
  float timeBetweenStackedObjectFly = 0.05f;       ///< seconds between two pieces of one pair resolution
  float timeBetweenChecks = 0.5f;                  ///< wait at the end of a resolution that moved anything
  int countOfStacksNeededToMatch = 11;             ///< length of a full run
  float timeBetweenMatchingRemoves = 0.05f;        ///< seconds between two removed pieces of a clear
  plat::Ref<plat::GameObject> matchParticlePrefab; ///< effect spawned per removed piece
  plat::Event<> OnRemovedMatchingStackElements;    ///< raised at the last piece of a clear
  plat::Ref<plat::GameObject> spawnNewElementPrefab;  ///< piece spawned after a clear outside merge mode
  plat::Vec3 rotateNewElementAfterSpawn;
  std::vector<plat::Ref<LockInStack>> lockableStack;  ///< pieces kept by clears, to be locked in
  bool isMatching = false;                         ///< a clear of this cell runs

  void start() override;
  void onDisable() override;
  void onDestroy() override;

  // Colour queries.
  /// Colour of the top piece's first material; white when empty, blocked or without material.
  plat::Color GetTopChildColor(const plat::Transform* parentToCheck);
  /// First colour below the top run (identity rule); white when blocked, fewer than two pieces or one colour.
  plat::Color GetSecondFromTopChildColor(const plat::Transform* parentToCheck);
  /// Domino points the top piece can match; [-1] when empty, blocked or the top piece is no domino.
  std::vector<int> GetTopChildPoints(const plat::Transform* parentToCheck) const;
  /// Equal, or red, green and blue each within 0.05.
  static bool AreColorsSimilar(const plat::Color& color1, const plat::Color& color2);
  /// Top colour and second colour differ and neither is white.
  bool ShowsTwoOrMoreColors(const plat::Transform* cell);
  /// The top piece's name marks it occupied, or an active UnlockableGrid lies in the subtree.
  static bool IsBlocked(const plat::Transform* cell);
  bool CanGetMoreStack() const;
  /// World position for the next piece of the cell.
  plat::Vec3 GetNextPosition() const;
  bool IsMatchingStacks() const { return isMatching; }
  bool HasSlices() const;

  // Cake queries.
  std::vector<plat::Color> GetSliceColorsList(const plat::Transform* parentToCheck) const;
  std::vector<plat::Color> GetSliceColors(const plat::Transform* parentToCheck) const {
    return GetSliceColorsList(parentToCheck);
  }
  bool CanGetMorePies() const;
  plat::Transform* GetSliceWithColor(plat::Transform* slicesHolder, const plat::Color& matchingColor) const;
  plat::Transform* GetEmptySlice(plat::Transform* slicesHolder) const;  ///< switches the slot found on
  static bool IsThereActiveSlice(const plat::Transform* slicesHolder);

  // Neighbour merge.
  /// A request (isQueued false: after the delay the cell joins the queue) or the queued check itself.
  void StartCheckNeighbourColorsCoroutine(float startDelay, bool isQueued);
  /// Pair resolution between this cell and a hit cell.
  plat::Routine CheckIfTopColorsMatch(plat::Ref<plat::GameObject> hit);
  /// The pair's top colours could trade (both coloured and similar); a cake pair always could.
  bool PairCanMove(const plat::GameObject& hit);
  /// Stops a running neighbour check (and its pair resolution); the queue calls it when it drops a check.
  void StopNeighbourCheck();
  bool IsCheckingNeighbours() const { return checkHandle_.running(); }

  // Full runs and clears.
  void StartCheckMatchingColorsInStack(bool isForcedCheck);
  void StartRemovingAllPiecesInStack();
  plat::Routine RemoveMatchingStackElements(int lastIndex, bool removeRegardlessOfColor);
  void StartCheckMatchingSlicesInStack(bool isForcedCheck);
  plat::Routine RemoveMatchingStackElementsSlices(plat::Ref<plat::Transform> slicesHolder, int lastIndex);
  void TryToDisableHighlight();
  void TryToSpawnMatchParticle(const plat::Vec3& positionToSpawn, const plat::Color& particleColor);
  void TryToSpawnCompletedEffect() {}  ///< no completed-effect spawners exist in this kit yet

  // Event targets of OnRemovedMatchingStackElements.
  void SpawnNewFirstStackElement();
  void LockInStacks();
  void DisableThis();
  void IncreaseCollectedCount_Stack();
  void IncreaseCollectedCount_Piece();
  void CheckIfChildrenAreAtCorrectPosition();
  void TryToUnlockNextColor();
  void TryToRespawnActiveStackContainers();

  /// Length of the top run: pieces from the top with a colour similar to the top piece's.
  static int TopRunLength(const plat::Transform& cell);

  static void registerOps(plat::OpTable<CheckNeighbours>& t);

 private:
  struct ColorCache {
    int64_t topId = 0, bottomId = 0;
    size_t count = 0;
    plat::Color top, second;
    bool valid = false;
  };
  plat::Routine neighbourCheck(float startDelay, bool isQueued);
  void runQueuedCheck();
  plat::Routine resolvePairs(std::vector<plat::Ref<plat::GameObject>> hits, size_t from);
  std::vector<plat::Ref<plat::GameObject>> castNeighbours();
  plat::Routine resolveCake(CheckNeighbours* self, plat::Transform* a, plat::Transform* b);
  void setHighlight(bool on);
  static plat::Transform* slotHolder(plat::Transform* cell);
  plat::RoutineHandle checkHandle_, pairHandle_;
  ColorCache cache_;
};

}  // namespace Vantorel
