#pragma once
// CheckNeighboursQueue: the neighbour-check queue of one stack template. Cells
// ask it for a check whenever their stack changed; it runs the checks one at
// a time in request order while the camera rig focuses on the template. A
// watchdog drops a check that takes too long (stopping it first) and restarts
// the flow; an optional poll fails the level once every cell holds something
// and nothing moves.
#include <deque>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vantorel {

class CheckNeighbours;
class ShowcaseParent;

class CheckNeighboursQueue : public plat::Behaviour {
  PLAT_COMPONENT(CheckNeighboursQueue, plat::Behaviour)

 public:
  bool checkIfAllGridsAreFilled = false;       ///< run the board-full poll
  plat::Ref<plat::Transform> gridsToCheckParent;  ///< the object whose active subtree holds the cells
  float checkIfGridsAreFilledInterval = 1;     ///< seconds between two board-full polls
  plat::Ref<CheckNeighbours> currentlyChecking;
  plat::Ref<ShowcaseParent> showcaseParent;
  int realTestCount = 0;                       ///< checks started
  int previousRealTestCount = 0;               ///< written together with realTestCount at every start
  plat::Ref<CheckNeighbours> previouslyCheckedNeighbour;

  void start() override;
  void update() override;

  /// Focused only: appends the cell (also when it stands in the queue already), then TryToDoCheck.
  void AddToQueue(CheckNeighbours* newCheck);
  /// A request that joins the queue in the next frame (AddToQueue then), as a cell's zero-delay request.
  void RequestInNextFrame(CheckNeighbours* cell);
  /// Focused only: removes the first entry of the cell (clearing the current check when it is that cell).
  void RemoveFromQueue(CheckNeighbours* removableCheck);
  /// Focused only: starts the head's check when none runs; true when one started.
  bool TryToDoCheck();
  /// Drops every entry whose cell is gone or inactive in the hierarchy.
  void RemoveIncavtiveGrids();
  void ResetQueue();
  /// Live entries in request order (the head is the one being checked).
  std::vector<CheckNeighbours*> GetQueue() const;
  /// No check waits, runs or has been asked for.
  bool IsEmpty() const;
  bool IsFocused() const;
  /// Every active cell under gridsToCheckParent holds a child, and nothing moves or waits for a check.
  bool AllGridsFilledAndStill() const;

  static void registerOps(plat::OpTable<CheckNeighboursQueue>& t);

 private:
  plat::Routine watchdog();
  plat::Routine boardFullPoll();
  bool anyJumping() const;
  bool armed() const;
  std::vector<CheckNeighbours*> activeCells() const;
  std::deque<plat::Ref<CheckNeighbours>> queue_;
  std::vector<std::pair<plat::Ref<CheckNeighbours>, long long>> pending_;  // requests and their frame
  bool inTryToDoCheck_ = false;
  bool again_ = false;
};

}  // namespace Vantorel
