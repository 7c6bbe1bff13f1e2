#pragma once
// ContainersManager: the container manager of a main-mode level. Its direct
// children are the container queue; it sends queued containers into free
// parking slots, reserves holes for tapped screws (a docked container of the
// screw's colour, else the buffer row), pays coins for reservations, pulls
// buffered screws into matching containers, sends full containers away and
// raises the rescue offers when the buffer row is full. Once a result is
// shown every late check or docking changes nothing. The colour-rush
// processing comes with colour rush.
#include <string>
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {
class Camera;
class Text;
}
namespace Vantorel {
class CollectedEffects;
}
class BoosterManager;
class ContainerHolesHolder;
class ContainerLock;
class ScrewForJam;

class ContainersManager : public plat::Behaviour {
  PLAT_COMPONENT(ContainersManager, plat::Behaviour)

 public:
  using StackColor = Vantorel::StackColors::StackColor;

  static inline plat::Ref<ContainersManager> instance;  ///< the newest manager
  plat::Ref<plat::Transform> containersHolderFinalPositions;    ///< the parking-slot row (children 0..4)
  plat::Ref<plat::Transform> movementOfContainerStartsFromHere; ///< start point of the slide into a slot
  std::vector<plat::Ref<plat::Transform>> outPath;              ///< colour-rush exit way-points (empty in classic)
  float containerMovementDurationInMiddle = 0.65f;              ///< seconds of the slide into a slot
  float containerMovementDurationOutOfGame = 0.4f;              ///< seconds of the rise of a leaving container
  plat::Ref<ContainerHolesHolder> nonColoredHoles;              ///< the buffer row
  plat::Ref<plat::Text> coinScoreText;                          ///< optional coin label (follows the coins)
  int coinScore = 0;                                            ///< mirror of GameData::Coins (follows the coins)
  plat::Ref<Vantorel::CollectedEffects> coinCollectedEffect;    ///< optional coin effect
  std::vector<plat::Ref<ContainerHolesHolder>> containers;      ///< containers still in play
  std::vector<plat::Ref<ContainerLock>> containersPos;          ///< slot locks in slot order
  std::vector<plat::Ref<plat::Transform>> reservedFinalPositions;  ///< slots promised to a moving container
  std::vector<plat::Ref<ContainerHolesHolder>> movedContainers; ///< containers given a slot, in that order
  std::vector<plat::Ref<ContainerHolesHolder>> displayedContainers;  ///< containers shown at start
  std::vector<plat::Ref<ScrewForJam>> assignedScrews;           ///< screws that have seated in any row
  bool canCheckNonColorScrew = false;                           ///< next choice: colour of the last buffered screw
  plat::Ref<plat::GameObject> warnngEffect;                     ///< the buffer warning instance
  plat::Ref<BoosterManager> BM;                                 ///< owner of the collection point
  int CurrentContainers = 0;                                    ///< containers chosen by the tutorial order
  std::vector<StackColor> lastFourColors;                       ///< palette indices of the last four chosen
  int tutorialContainerIndex = 0;                               ///< next movedContainers entry for the hand
  bool isRandomShown = false;                                   ///< the hand pointed at a random screw
  bool isDone = false;                                          ///< the hand tutorial ended
  std::vector<plat::Color> containerColors;                     ///< colours gathered by the tutorial hand
  float delayTime = 0;                                          ///< wait before the second buffer pull
  std::vector<plat::Ref<ScrewForJam>> screwForJams;             ///< last snapshot of the screws on the model
  int rateCount = 0;                                            ///< departures in this level
  plat::Ref<ContainerHolesHolder> avalableContainer;            ///< container chosen by the fill checks
  std::vector<plat::Ref<ScrewForJam>> currentScrews;            ///< screws chosen by the fill booster
  bool levelEnded = false;                                      ///< a result was shown: late work is refused
  int lostScrews = 0;                                           ///< screws whose hole vanished in flight

  void awake() override;      ///< instance; the coin mirror and label follow GameData's coins from now on
  void start() override;      ///< the level start
  void onDestroy() override;  ///< stops following the coins

  // Queue, slots and departures.
  void MoveNextContainerToFinalPos();                              ///< choose the next container and send it
  bool MoveContainerObject(ContainerHolesHolder* container);       ///< docks this container in the next free slot;
                                                                   ///< false (nothing done) when no slot is free
  plat::Transform* GetAvailableFinalPosition() const;              ///< the next free slot, or null
  void CheckIfContainerIsFull(plat::Transform* latestAddedScrew);  ///< a screw seated: full check
  void MoveOutOfGame(plat::Transform* container);                  ///< start a full container's departure
  void ShowTutorialForNextContainer();                             ///< move the tutorial hand on
  bool HasNextContainerToMove() const;                             ///< the queue has a container
  void DisableAllContainers();                                     ///< a result is shown: park everything
  void MoveNextContainerToFinalPos_watchAd(plat::GameObject* targetobj);  ///< last queued one to that slot
  void AddContainer(ContainerHolesHolder* container);              ///< add to movedContainers
  plat::Transform* GetContainerByColor(const plat::Color& color) const;    ///< first queued of that colour
  plat::Transform* GetContainerByStackColor(StackColor color) const;       ///< first queued of that index
  plat::Transform* GetFirstScrewByColor(const plat::Color& color);         ///< first screw on the model
  /// The tutorial's screw of a colour: one the hand can point at now, else one whose head is free (a turn of
  /// the model shows it); null when every screw of the colour is covered.
  plat::Transform* GetTutorialScrewByColor(const plat::Color& color);
  static bool ColorExistsInSet(const std::vector<plat::Color>& set, const plat::Color& target, float tolerance);
  bool IsVisibleToCamera(plat::Camera* cam, plat::Transform* screw) const; ///< the hand may point at it
  bool IsDocked(const ContainerHolesHolder* container) const;      ///< parented directly under a slot
  bool IsSlotFree(const plat::Transform* slot) const;              ///< unlocked, empty and not promised

  // Reservation, coins and the buffer row.
  /// Reserves a hole for a screw of the colour; the buffer row when allowed and no container takes it.
  plat::Transform* ReserveNextEmptyHoleByColor(const plat::Color& color, bool canSearchForNonColoredHoleAsWell);
  void LoadCoinScore();                             ///< coinScore := GameData::Coins
  void UpdateCoinScoreUI();                         ///< reloads and shows the coins here and on the display
  void AddCoinScore(int amount);                    ///< GameData::AddCoins, then the coin effect
  void SubCoinScore(int amount);                    ///< GameData::SpendCoins (refused when short), then the effect
  void TryToGetPiecesFromNonColoredHolesHolder();   ///< offer buffered screws to docked containers
  void CheckIfAllNonColoredHolesAreFilled();        ///< the buffer row check (delayed call)
  void CheckWarningEffect();                        ///< shows or hides the buffer warning; withdraws the rescue offers once the row has room
  bool IsBufferRowFull() const;                     ///< the buffer row exists and has no free hole
  void WithdrawRescueOffers();                      ///< hides the buffer-full rescue offers
  bool classicMode() const;  ///< flat or 3D: queued containers dock by themselves (not colour rush)
  bool IsParkingFull() const;                       ///< no slot to bring a container into
  bool CanFull();                                   ///< the fill booster has a container
  void CheckAutoFillFull();                         ///< the fill booster's effect
  bool UnReserveHoleByColor(const plat::Color& color, plat::Transform* hole);  ///< frees a hole by colour
  void CheckItFull();                               ///< fails the level when every slot is taken
  void LoadeContainerData() {}                      ///< does nothing
  void LOadeGame() {}                               ///< does nothing

  /// A hole reserved for a screw still belongs to a live row and is still reserved there.
  bool IsReservedHoleValid(const plat::Ref<plat::Transform>& hole) const;
  /// A screw whose hole vanished while it flew: it is removed and counted in lostScrews.
  void OnScrewLost(plat::Transform* spot);

  // Colour rush: slots for driven cars, the auto-collect, the stuck check and the exit drive.
  bool inProgress = false;                 ///< per-frame processing of arrived containers is on
  bool isProcessingContainer = false;      ///< one container's auto-collect is running
  plat::RoutineHandle checkAllScrew;       ///< the running collect pass
  bool stopCheckAfterAllCollect = false;   ///< the running collect pass ends at its next test
  bool canCheckForNextHole = false;        ///< a stuck check may run (cleared while a car flies in)
  bool isGetFill = false;                  ///< the collect pass filled a container in this run
  plat::RoutineHandle checkNextHole;       ///< the running stuck check
  bool isChecking = false;                 ///< a stuck check runs
  int unlockLockCount = 0;                 ///< unlocked slots counted by the last check
  bool isFull = false;                     ///< the last stuck check found no departure coming
  int showUsePowerCount = 0;               ///< fill hints given by the stuck check in this level
  float moveSpeed = 5;                     ///< exit drive, units per second
  float rotationSpeed = 360;               ///< exit drive turn, degrees per second
  std::vector<plat::Ref<plat::Transform>> defultPos;  ///< poses of the waiting cars (ArrangeRemaingContainers)

  void update() override;                                  ///< colour rush: the per-frame processing
  void MoveContainerObject(plat::Transform* container);    ///< gives a driven car its slot and flies it in
  /// Counts the unlocked slots into unlockLockCount; true when the cars in `list` and movedContainers fill them.
  template <class T>
  bool IsFull(const std::vector<plat::Ref<T>>& list);
  plat::Routine ArrangeRemaingContainers();                ///< waiting cars back to their poses after 0.5 s
  void CheckScrews() { inProgress = true; }                ///< a car arrived: processing on
  void OnAllContainersProcessed();                         ///< every arrived car was processed
  void StopCheckAll();                                     ///< stops the collect pass
  void CheckAll();                                         ///< restarts the collect pass
  void CheckOtherScrews();                                 ///< processing off, then CheckAll
  plat::Routine CheckAfterAllCollectDelayed();             ///< the collect pass after 0.3 s
  void CheckThereIsNextHole(float delay);                  ///< starts the stuck check
  void StopChecknextHole();                                ///< stops the stuck check
  void ActiveCheckNextHole() { canCheckForNextHole = true; }  ///< allows a stuck check
  void MoveToNearestThenLast(plat::Transform* container);  ///< the exit drive along outPath

  static void registerOps(plat::OpTable<ContainersManager>& t);

 private:
  plat::Routine MoveSelectedContainer(plat::Ref<plat::Transform> container, plat::Ref<plat::Transform> targetPosition);
  plat::Routine ProcessSingleContainer(plat::Ref<ContainerHolesHolder> container);
  plat::Routine CheckAfterAllCollect();
  plat::Routine CheckNextHole(float delay);
  plat::Routine stuckCheckBody();
  plat::Routine MoveSequence(plat::Ref<plat::Transform> container);
  void stopCollectPass();
  void stopStuckCheck();
  bool stuckParkedOnPopup_ = false;  // the stuck check ended on a shown unlock popup: checks again when it closes
  bool unlockPopupShown() const;
  void showFillHint();

  int unlockedSlotCount() const;
  bool isFullWith(std::vector<const plat::GameObject*> objects);  // IsFull over these objects and movedContainers
  bool refuseLateWork(const char* what) const;
  ContainerHolesHolder* chooseNextContainer();
  std::vector<ScrewForJam*> screwsOnModel() const;
  void showWarning(int holeCount);
  // Slides a container into its slot, from the queue's start or (fromQueueStart false) from where it is.
  plat::Routine MoveContainer(plat::Ref<plat::Transform> container, plat::Ref<plat::Transform> targetPosition,
                              bool fromQueueStart = true);
  plat::Routine DelayedCheckContainerFull(plat::Ref<plat::Transform> latestAddedScrew);
  plat::Routine MoveOutCoroutine(plat::Ref<plat::Transform> container);
  plat::Routine DelayedAddCoinScore(float delay, int amount);
  void showCoins();  // mirror and own label := the coins
  void countOffScrew();  // one screw less on the screws-left label

  int coinsListener_ = 0;  // id of the GameData::CountsChanged listener, 0 when none
};

template <class T>
bool ContainersManager::IsFull(const std::vector<plat::Ref<T>>& list) {
  std::vector<const plat::GameObject*> objects;
  for (const auto& r : list)
    if (r) objects.push_back(&r->gameObject());
  return isFullWith(std::move(objects));
}
