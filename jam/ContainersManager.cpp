/*
 * Moves containers through a level: out of the queue, which is this object's children, into a free
 * slot, and away again once full. Screws ask here for a hole by colour, and both docking and a
 * departure try to hand waiting buffer screws over to containers. Theme 2 works with cars that get
 * a slot on arrival and collect one after another, driven by update. Most steps are routines or
 * delayed calls, so slots are promised before a move starts and late calls are refused after the
 * level's result. The lists of reserved slots, moved containers and containers in play must change
 * together.
 */
#include "jam/ContainersManager.h"

#include <algorithm>
#include <cmath>

#include "framework/CollectedEffects.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/BoosterManager.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainerLock.h"
#include "jam/CubeWithScrews.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/RayCastDetection.h"
#include "jam/ScrewForJam.h"
#include "jam/ScrewsLeftCounter.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/RefVector.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/PauseManager.h"
#include "shell/RandomMessagePopup.h"

using plat::Prefs;
using plat::Transform;
using Vantorel::GameData;

namespace {

using plat::refsContain;
using plat::refsErase;

float smooth(float elapsed, float duration) {
  const float t = plat::mathf::clamp01(duration > 0 ? elapsed / duration : 1.0f);
  return t * t * (3 - 2 * t);
}

// Searches up the hierarchy first and falls back to the shared instance. The result can be null,
// so callers test it before they play a sound.
Vantorel::SoundsManagerForTemplate* soundBank(const plat::Component& c) {
  if (auto* bank = c.getComponentInParent<Vantorel::SoundsManagerForTemplate>()) return bank;
  return Vantorel::SoundsManagerForTemplate::instance.get();
}

// Moves the car towards the target by at most speed x frame time a frame until within 0.05 of it.
plat::Routine driveTowards(plat::Ref<Transform> car, plat::Vec3 target, float speed) {
  // The Ref is tested on each pass, so a car destroyed on the way ends the drive. The speed must
  // be above zero, because a car farther than 0.05 away would otherwise never leave the loop.
  while (car && (car->position() - target).magnitude() > 0.05f) {
    car->setPosition(plat::Vec3::moveTowards(car->position(), target, speed * plat::Time::deltaTime()));
    co_await plat::nextFrame();
  }
}

}  // namespace

// invoke and cancelInvoke in this class use MoveNextContainerToFinalPos and
// CheckIfAllNonColoredHolesAreFilled as strings, so a renamed method must be changed here and at
// those calls.
void ContainersManager::registerOps(plat::OpTable<ContainersManager>& t) {
  t.add("MoveNextContainerToFinalPos", &ContainersManager::MoveNextContainerToFinalPos);
  t.add("CheckIfAllNonColoredHolesAreFilled", &ContainersManager::CheckIfAllNonColoredHolesAreFilled);
  t.add("TryToGetPiecesFromNonColoredHolesHolder", &ContainersManager::TryToGetPiecesFromNonColoredHolesHolder);
  t.add("ShowTutorialForNextContainer", &ContainersManager::ShowTutorialForNextContainer);
  t.add("DisableAllContainers", &ContainersManager::DisableAllContainers);
  t.add("CheckWarningEffect", &ContainersManager::CheckWarningEffect);
  t.add("UpdateCoinScoreUI", &ContainersManager::UpdateCoinScoreUI);
  t.add("AddCoinScore", &ContainersManager::AddCoinScore);
  t.add("SubCoinScore", &ContainersManager::SubCoinScore);
  t.add("CheckAutoFillFull", &ContainersManager::CheckAutoFillFull);
  t.add("CheckItFull", &ContainersManager::CheckItFull);
  t.add("MoveNextContainerToFinalPos_watchAd", &ContainersManager::MoveNextContainerToFinalPos_watchAd);
  t.add("CheckScrews", &ContainersManager::CheckScrews);
  t.add("CheckAll", &ContainersManager::CheckAll);
  t.add("CheckOtherScrews", &ContainersManager::CheckOtherScrews);
  t.add("StopCheckAll", &ContainersManager::StopCheckAll);
  t.add("StopChecknextHole", &ContainersManager::StopChecknextHole);
  t.add("ActiveCheckNextHole", &ContainersManager::ActiveCheckNextHole);
}

void ContainersManager::awake() {
  instance = this;
  plat::Ref<ContainersManager> self(this);
  // The listener holds a Ref instead of a bare pointer, and its id is kept so that onDestroy can
  // take it off the shared event. Changes to other counts pass through here too and are ignored by
  // the key test.
  coinsListener_ = GameData::CountsChanged.addListener([self](const std::string& key) {
    if (self && key == GameData::kCoinsKey) self->showCoins();
  });
}

void ContainersManager::onDestroy() {
  if (coinsListener_) GameData::CountsChanged.removeListener(coinsListener_);
  coinsListener_ = 0;
}

// Any theme other than 2 counts as classic, so a newly added theme would get the queue-driven flow
// by default.
bool ContainersManager::classicMode() const { return GameData::Theme() != 2; }

// True tells the caller to stop. Delayed calls and routines started during play can still fire
// after the result, and without this test they would go on docking containers or reserving holes
// behind the result page. The text argument only serves the log.
bool ContainersManager::refuseLateWork(const char* what) const {
  const bool resultShown = levelEnded || (Vantorel::LevelManager::instance && Vantorel::LevelManager::instance->IsPageActive());
  if (resultShown) plat::Log::info("ContainersManager: ", what, " after the level's result is ignored");
  return resultShown;
}

// ---------------------------------------------------------------------------------------------
// Level start

void ContainersManager::start() {
  containers.clear();
  // Containers still waiting in the queue are in this list from the start, so being listed does
  // not mean having a slot. Code that needs a parked container asks IsDocked as well.
  for (auto* c : getComponentsInChildren<ContainerHolesHolder>()) containers.emplace_back(c);
  containersPos.clear();
  if (containersHolderFinalPositions) {
    for (auto* lock : containersHolderFinalPositions->getComponentsInChildren<ContainerLock>(true))
      containersPos.emplace_back(lock);
  } else {
    plat::Log::error("ContainersManager: no parking-slot row is set");
  }
  if (!classicMode()) {
    // Opens slots 0 to 3 for colour rush; in a row of five, slot 4 keeps its lock. The icon comes
    // out right in either start order: a lock that has already started is refreshed here, and one
    // that starts later reads the cleared flag in its own start.
    for (size_t i = 0; i < containersPos.size() && i < 4; ++i) {
      if (!containersPos[i]) continue;
      containersPos[i]->isLocked = false;
      containersPos[i]->UpdateLockIcon();
    }
    if (ColorChoseHandler::Instance) ColorChoseHandler::Instance->PlaceSlots(*this);
  }
  // A separate copy, because the two lists shrink at different times: a colour-rush car leaves
  // displayedContainers when it gets a slot, but stays in containers until its exit is over.
  displayedContainers = containers;
  for (auto& c : containers)
    if (c) c->CheckColor();
  LoadCoinScore();
  UpdateCoinScoreUI();

  TutorialHandler* tutorial = TutorialHandler::Instance.get();
  // Only classic mode sets the queue going here. During the tutorial the first container waits for
  // the intro's callback; if the handler is missing, the ordinary 0.5 s delay is used so that the
  // level still starts. Colour rush passes no callback, since its cars are not sent from the
  // queue.
  if (GameData::CanShowTutorial()) {
    if (!tutorial) {
      plat::Log::error("ContainersManager: the level has no tutorial handler; sending containers without it");
      if (classicMode()) invoke("MoveNextContainerToFinalPos", 0.5f);
    } else if (classicMode()) {
      plat::Ref<ContainersManager> self(this);
      tutorial->ActiveIntro([self] {
        if (self) self->MoveNextContainerToFinalPos();
      });
    } else {
      tutorial->ActiveIntro(nullptr);
    }
  } else if (classicMode()) {
    if (AdController::instance) AdController::instance->ShowBannerAd(AdController::BannerPosition::Bottom);
    invoke("MoveNextContainerToFinalPos", 0.5f);
  }
  if (!GameData::CanShowTutorial() && classicMode() && GameData::CanShowRotateHelp() && tutorial)
    tutorial->ShowRotactionHelp();
}

// ---------------------------------------------------------------------------------------------
// Queue and slots

bool ContainersManager::HasNextContainerToMove() const { return transform().childCount() > 0; }

// Docked means that the container's grandparent is the slot row. A container on its way has no
// parent, so it is not docked until MoveContainer attaches it, although its slot is already
// reserved.
bool ContainersManager::IsDocked(const ContainerHolesHolder* container) const {
  if (!container || !containersHolderFinalPositions) return false;
  const Transform* slot = container->transform().parent();
  return slot && slot->parent() == containersHolderFinalPositions.get();
}

// Free means unlocked, without children and not promised. The last test matters during a slide,
// when the slot has no child yet and would otherwise be given to a second container. A slot
// without a lock component counts as unlocked.
bool ContainersManager::IsSlotFree(const Transform* slot) const {
  if (!slot) return false;
  const auto* lock = slot->getComponent<ContainerLock>();
  if (lock && lock->isLocked) return false;
  if (slot->childCount() > 0) return false;
  return !refsContain(reservedFinalPositions, slot);
}

// Classic mode searches from the last slot down, colour rush from the first slot up. With slots 1
// and 3 free, classic gets 3 and colour rush gets 1. Nothing is reserved here: the caller has to
// add the slot to reservedFinalPositions before anyone asks again.
Transform* ContainersManager::GetAvailableFinalPosition() const {
  if (!containersHolderFinalPositions) return nullptr;
  const auto& slots = containersHolderFinalPositions->children();
  const int n = static_cast<int>(slots.size());
  if (classicMode()) {
    for (int i = n - 1; i >= 0; --i)
      if (IsSlotFree(slots[static_cast<size_t>(i)])) return slots[static_cast<size_t>(i)];
  } else {
    for (int i = 0; i < n; ++i)
      if (IsSlotFree(slots[static_cast<size_t>(i)])) return slots[static_cast<size_t>(i)];
  }
  return nullptr;
}

// Looks only at the queue. A container that has set off is no longer a child of this object, so a
// moving or parked one of the same colour is not found.
Transform* ContainersManager::GetContainerByColor(const plat::Color& color) const {
  for (Transform* child : transform().children()) {
    auto* c = child->getComponent<ContainerHolesHolder>();
    if (c && c->GetContainerColor() == color) return child;
  }
  return nullptr;
}

Transform* ContainersManager::GetContainerByStackColor(StackColor color) const {
  for (Transform* child : transform().children()) {
    auto* c = child->getComponent<ContainerHolesHolder>();
    if (c && c->stackColor == color) return child;
  }
  plat::Log::warning("ContainersManager: no queued container of palette index ", static_cast<int>(color));
  return nullptr;
}

// Names the next container without moving it; it stays queued until MoveContainer detaches it.
// Asking is not free of effects, though: the call uses up the rescue flag and advances the
// tutorial counter, so a second call may give another answer.
ContainerHolesHolder* ContainersManager::chooseNextContainer() {
  auto holderOf = [](Transform* t) { return t ? t->getComponent<ContainerHolesHolder>() : nullptr; };

  // After the slot-unlock rescue: a container of the colour of the last screw seated in the buffer.
  if (canCheckNonColorScrew && nonColoredHoles) {
    // Cleared before the search, so the rescue influences a single choice. If the buffer has no
    // last screw, or no queued container has its colour, the rules below decide.
    canCheckNonColorScrew = false;
    if (ScrewForJam* last = nonColoredHoles->GetLastScrew())
      if (auto* c = holderOf(GetContainerByColor(last->thisColor()))) return c;
  }

  // The first-level tutorial brings a red container, then a green one.
  if (GameData::CanShowTutorial() && CurrentContainers < 2) {
    // Counter 0 asks for red and 1 for green; from 2 on the general rule applies. A colour missing
    // from the queue gives null here and does not fall through to the random choice.
    const StackColor wanted = CurrentContainers == 0 ? StackColor::Red : StackColor::Green;
    ++CurrentContainers;
    return holderOf(GetContainerByStackColor(wanted));
  }

  // Prefer colours that are neither docked nor among the last four chosen, then any outside the last four.
  std::vector<StackColor> moved;
  for (auto& m : movedContainers)
    if (m) moved.push_back(m->stackColor);
  auto in = [](const std::vector<StackColor>& v, StackColor c) { return std::find(v.begin(), v.end(), c) != v.end(); };
  // A container the drone was sent for is its to bring, never the queue's.
  const PauseManager* display = PauseManager::instance.get();
  // Skipping the drone's container keeps the queue and the drone from moving the same one. If it
  // is the only one left, the pool is empty and the result is null, which
  // MoveNextContainerToFinalPos reports as the drone's job.
  const ContainerHolesHolder* droneCargo =
      display && display->IsSetContainer ? display->selectedContainer.get() : nullptr;
  std::vector<ContainerHolesHolder*> queue, fresh, outsideWindow;
  for (Transform* child : transform().children()) {
    auto* c = holderOf(child);
    if (!c || c == droneCargo) continue;
    queue.push_back(c);
    if (!in(lastFourColors, c->stackColor)) {
      outsideWindow.push_back(c);
      if (!in(moved, c->stackColor)) fresh.push_back(c);
    }
  }
  // Example: the last four colours are A, B, C, D, and E is parked as well. A queue of A, E, F
  // gives outsideWindow E, F and fresh F, so F is taken. A queue of A and E gives E, and a queue
  // of A alone still gives A, so the preference never blocks the queue.
  const std::vector<ContainerHolesHolder*>& pool = !fresh.empty() ? fresh : !outsideWindow.empty() ? outsideWindow : queue;
  if (pool.empty()) return nullptr;
  return pool[static_cast<size_t>(plat::Random::range(0, static_cast<int>(pool.size())))];
}

// Sends at most one container per call. MoveContainer calls it again after each docking, and that
// chain fills the open slots one by one until the queue or the free slots run out.
void ContainersManager::MoveNextContainerToFinalPos() {
  plat::Log::info("ContainersManager: queued ", transform().childCount(), ", given a slot ", movedContainers.size(),
                  ", in play ", containers.size());
  if (refuseLateWork("bringing the next container")) return;
  if (!HasNextContainerToMove()) {
    plat::Log::info("ContainersManager: no container left in the queue");
    return;
  }
  ContainerHolesHolder* next = chooseNextContainer();
  if (!next) {
    if (transform().childCount() == 1 && PauseManager::instance && PauseManager::instance->IsSetContainer)
      plat::Log::info("ContainersManager: the drone brings the last queued container");
    else
      plat::Log::error("ContainersManager: no container could be chosen from the queue");
    return;
  }
  Transform* slot = GetAvailableFinalPosition();
  if (!slot) {
    plat::Log::info("ContainersManager: no free parking slot; ", next->name(), " stays queued");
    // Running out of slots is the cue for the tutorial hand: it appears once the chain of dockings
    // can go no further.
    ShowTutorialForNextContainer();
    return;
  }
  // The slot and the container are entered before the routine starts. The container becomes the
  // slot's child only at the end of its slide, so until then this entry is all that marks the slot
  // as taken.
  reservedFinalPositions.emplace_back(slot);
  if (!refsContain(movedContainers, next)) movedContainers.emplace_back(next);
  startRoutine(MoveContainer(plat::Ref<Transform>(&next->transform()), plat::Ref<Transform>(slot)));
  // Keeps a window of the last four choices: after A, B, C, D, choosing E leaves B, C, D, E.
  // Repeats are stored as well, so the window may hold fewer than four different colours.
  if (lastFourColors.size() >= 4) lastFourColors.erase(lastFourColors.begin());
  lastFourColors.push_back(next->stackColor);
  if (!refsContain(containers, next)) containers.emplace_back(next);
}

// Returns whether the delivery was accepted. In classic mode the container slides in from where it
// is, not from the queue's start point, and its colour does not enter the four-colour window. In
// colour rush the slot found here is only a test: the other overload looks it up again and
// reserves it, and a reservation made here would hide the slot from that search.
bool ContainersManager::MoveContainerObject(ContainerHolesHolder* container) {
  if (!container || refuseLateWork("a drone delivery")) return false;
  Transform* slot = GetAvailableFinalPosition();
  if (!slot) return false;
  if (!classicMode()) {
    // Colour rush: the delivered car flies into its slot and collects like a driven one.
    MoveContainerObject(&container->transform());
    return true;
  }
  reservedFinalPositions.emplace_back(slot);
  if (!refsContain(movedContainers, container)) movedContainers.emplace_back(container);
  if (!refsContain(containers, container)) containers.emplace_back(container);
  startRoutine(MoveContainer(plat::Ref<Transform>(&container->transform()), plat::Ref<Transform>(slot), false));
  return true;
}

void ContainersManager::MoveNextContainerToFinalPos_watchAd(plat::GameObject* targetobj) {
  if (!targetobj) {
    plat::Log::error("ContainersManager: no target slot for the watched-ad container");
    return;
  }
  if (!HasNextContainerToMove()) {
    plat::Log::info("ContainersManager: no container left in the queue for the watched-ad slot");
    return;
  }
  // Takes the queue's last child without asking chooseNextContainer, so neither the rescue flag
  // nor the tutorial counter is used up. The caller names the slot and must pass one that can
  // receive a container.
  Transform* last = transform().child(transform().childCount() - 1);
  auto* holder = last->getComponent<ContainerHolesHolder>();
  reservedFinalPositions.emplace_back(&targetobj->transform());
  if (holder && !refsContain(containers, holder)) containers.emplace_back(holder);
  startRoutine(MoveContainer(plat::Ref<Transform>(last), plat::Ref<Transform>(&targetobj->transform())));
}

// A duplicate must stay out, because the parking checks compare the size of this list with the
// number of unlocked slots, and a second entry would make the row look fuller than it is.
void ContainersManager::AddContainer(ContainerHolesHolder* container) {
  if (container && !refsContain(movedContainers, container)) movedContainers.emplace_back(container);
}

// Slides a container into a slot the caller has already reserved, docks it and starts the
// follow-up work. The container must exist at the call, since it is detached without a test; from
// then on both Refs are tested on every frame of the slide.
plat::Routine ContainersManager::MoveContainer(plat::Ref<Transform> container, plat::Ref<Transform> targetPosition,
                                               bool fromQueueStart) {
  if (auto* bank = soundBank(*this)) bank->PlaySound_VuvudUze_ContainerIn();
  // Detaching takes the container out of the queue at once, so neither the child count nor
  // chooseNextContainer sees it while it slides. The world position is kept.
  container->setParent(nullptr, true);
  const plat::Vec3 from = movementOfContainerStartsFromHere && fromQueueStart
                              ? movementOfContainerStartsFromHere->position()
                                                            : container->position();
  container->setPosition(from);
  float elapsed = 0;
  while (elapsed < containerMovementDurationInMiddle) {
    if (!container || !targetPosition) break;
    // The start is fixed but the target is read anew each frame, so the slide still ends on the
    // slot if the row is laid out again meanwhile.
    container->setPosition(plat::Vec3::lerp(from, targetPosition->position(), smooth(elapsed, containerMovementDurationInMiddle)));
    elapsed += plat::Time::deltaTime();
    co_await plat::endOfFrame();
  }
  if (!container || !targetPosition) {
    // The container or its slot went away on the way: the slot is no longer promised.
    plat::Log::warning("ContainersManager: a container or its slot was destroyed during the slide");
    // Without this, IsSlotFree would go on refusing the surviving slot, and no container could be
    // sent to it again.
    if (targetPosition) refsErase(reservedFinalPositions, targetPosition.get());
    co_return;
  }
  if (refuseLateWork("docking")) co_return;
  container->setPosition(targetPosition->position());
  // Docking has to come before the hand-over: ReserveNextEmptyHoleByColor accepts only docked
  // containers, so an earlier call would pass over the one that has just arrived.
  container->setParent(targetPosition.get(), true);
  TryToGetPiecesFromNonColoredHolesHolder();
  MoveNextContainerToFinalPos();
  CheckWarningEffect();
  delayTime = 0.7f;
  invoke("CheckIfAllNonColoredHolesAreFilled", 1.0f);
  co_await plat::wait(delayTime);
  // The second pass, 0.7 s after docking, picks up screws that reached the buffer row after the
  // first pass or found no hole in it.
  TryToGetPiecesFromNonColoredHolesHolder();
}

// ---------------------------------------------------------------------------------------------
// Full check and departure

void ContainersManager::CheckIfContainerIsFull(Transform* latestAddedScrew) {
  if (!latestAddedScrew) {
    plat::Log::error("ContainersManager: full check without a screw");
    return;
  }
  startRoutine(DelayedCheckContainerFull(plat::Ref<Transform>(latestAddedScrew)));
  auto* screw = latestAddedScrew->getComponent<ScrewForJam>();
  // The argument may be the screw itself or an object that holds the screw further down, possibly
  // on an inactive child.
  if (!screw) screw = latestAddedScrew->getComponentInChildren<ScrewForJam>(true);
  if (screw && !refsContain(assignedScrews, screw)) assignedScrews.emplace_back(screw);
}

// Finds the container that has recorded the screw and sends it off if it has no free hole. Free is
// judged by reservations, as in HasFreeHole. A screw seated in a row that is not in containers,
// such as the buffer, finds no match and ends the check.
plat::Routine ContainersManager::DelayedCheckContainerFull(plat::Ref<Transform> latestAddedScrew) {
  co_await plat::wait(0.45f);
  // In colour rush a seated screw may have uncovered others, so the collect pass starts over.
  // While inProgress is set, the arrivals are being worked off by update and the pass is left
  // alone.
  if (!classicMode() && !inProgress) CheckAll();
  plat::Ref<ContainerHolesHolder> full;
  for (auto& c : containers) {
    if (c && c->DoesHaveScrew(latestAddedScrew.get())) {
      full = c;
      break;
    }
  }
  if (!full || full->HasFreeHole()) co_return;
  plat::Log::info("ContainersManager: ", full->name(), " is full");
  co_await plat::wait(0.45f);
  if (full) MoveOutOfGame(&full->transform());
}

void ContainersManager::MoveOutOfGame(Transform* container) {
  // Several seated screws can each start a check for the same full container. The first departure
  // detaches it, so the next one finds no parent and stops here; otherwise the departure would be
  // counted twice towards the goal.
  if (!container || !container->parent()) return;
  if (refuseLateWork("a departure")) return;
  // Both pending checks would judge the state from before this slot came free. The buffer check is
  // scheduled again when another container docks or a screw takes a buffer hole.
  stopStuckCheck();
  cancelInvoke("CheckIfAllNonColoredHolesAreFilled");
  auto* holder = container->getComponent<ContainerHolesHolder>();
  refsErase(movedContainers, holder);
  // Must run before the container is detached, because the slot is known only as its parent. From
  // here on the slot can be promised to another container, even while this one is still moving
  // away.
  refsErase(reservedFinalPositions, container->parent());
  container->setParent(nullptr, true);
  if (auto* bank = soundBank(*this)) bank->PlaySound_VuvudUze_ContainerOut();
  startRoutine(MoveOutCoroutine(plat::Ref<Transform>(container)));
  if (auto* counter = getComponentInParent<Vantorel::CollectedStacksCounter>())
    counter->IncreaseCollectedPieces(1, container->gameObject().instanceId());
  else
    plat::Log::warning("ContainersManager: no level goal counter above the manager");
  if (classicMode()) invoke("MoveNextContainerToFinalPos", 0.7f);
  ++rateCount;
  if (Vantorel::LevelManager::instance && Vantorel::LevelManager::instance->tempLevelIndex == 1 &&
      !GameData::CanShowTutorial() && rateCount == 3)
    plat::Log::info("ContainersManager: asking for a rating");
  if (TutorialHandler::Instance) TutorialHandler::Instance->ShowPowerUpsTutorial();
  if (RandomMessagePopup::Instance) RandomMessagePopup::Instance->TryShowMessage();
}

// Closes the lid and removes the container in one of two ways. Without an exit path it rises by 3
// units and is destroyed here. With a path, MoveSequence takes over in a routine of its own and
// does the removal, so the lines after the branch run while the car is still driving.
plat::Routine ContainersManager::MoveOutCoroutine(plat::Ref<Transform> container) {
  const plat::Vec3 start = container->position();
  const plat::Vec3 target = start + plat::Vec3(0, 3, 0);
  if (auto* holder = container->getComponent<ContainerHolesHolder>()) holder->CloseDoor();
  if (outPath.empty()) {
    co_await plat::wait(0.3f);
    float elapsed = 0;
    while (elapsed < containerMovementDurationOutOfGame) {
      if (!container) co_return;
      container->setPosition(plat::Vec3::lerp(start, target, smooth(elapsed, containerMovementDurationOutOfGame)));
      elapsed += plat::Time::deltaTime();
      co_await plat::endOfFrame();
    }
    if (!container) co_return;
    container->setPosition(target);
    // The list entry goes first, while the component can still be looked up for the comparison.
    refsErase(containers, container->getComponent<ContainerHolesHolder>());
    gameObject().runtime().destroy(&container->gameObject());
  } else {
    co_await plat::wait(0.5f);
    if (container) MoveToNearestThenLast(container.get());
  }
  if (auto* bank = soundBank(*this)) bank->PlaySound_VuvudUze_ContainerFilled();
  // Drops entries whose container no longer exists, so that the size test below does not count
  // them. The cast gives the null pointer the element type that refsErase compares with.
  refsErase(containers, static_cast<const ContainerHolesHolder*>(nullptr));
  // The list also holds containers still in the queue, so this pass runs only near the end of a
  // long queue. Before that, the hand-over is left to docking.
  if (containers.size() <= 4) TryToGetPiecesFromNonColoredHolesHolder();
}

void ContainersManager::DisableAllContainers() {
  // Set before anything is hidden, because refuseLateWork reads it: slides and delayed calls
  // already under way then end without docking or reserving.
  levelEnded = true;
  for (auto& c : containers)
    if (c) c->gameObject().setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Tutorial hand

std::vector<ScrewForJam*> ContainersManager::screwsOnModel() const {
  if (LevelManagerUnvuvudUze::instance) return LevelManagerUnvuvudUze::instance->CurrentScrews();
  // Without a level setup: every block of the scene, each spot flagged as holding a screw.
  std::vector<ScrewForJam*> out;
  for (auto* block : gameObject().runtime().findObjectsOfType<CubeWithScrews>()) {
    const auto& children = block->transform().children();
    // Child i of a block belongs to flag i. The loop stops at the shorter of the two lists, and a
    // flagged child without an active screw adds nothing.
    for (size_t i = 0; i < children.size() && i < block->screws.size(); ++i) {
      if (!block->screws[i]) continue;
      if (auto* s = children[i]->getComponentInChildren<ScrewForJam>()) out.push_back(s);
    }
  }
  return out;
}

// Runs through all screws even after a match, because the same pass refills screwForJams, and a
// stop at the first match would leave that list incomplete.
Transform* ContainersManager::GetFirstScrewByColor(const plat::Color& color) {
  screwForJams.clear();
  Transform* found = nullptr;
  for (ScrewForJam* s : screwsOnModel()) {
    screwForJams.emplace_back(s);
    if (!found && s->thisColor() == color) found = &s->transform();
  }
  return found;
}

// A visible screw of the colour is returned at once. Failing that, the first uncovered one is used
// even if it is out of view, since the player can turn the model to it. Null means that each screw
// of the colour is covered, or that there is none.
Transform* ContainersManager::GetTutorialScrewByColor(const plat::Color& color) {
  GetFirstScrewByColor(color);  // refreshes screwForJams
  plat::Camera* cam = plat::Camera::main();
  Transform* free = nullptr;
  for (ScrewForJam* s : screwsOnModel()) {
    if (s->thisColor() != color) continue;
    if (IsVisibleToCamera(cam, &s->transform())) return &s->transform();
    // A covered head refuses the only tap the step allows: such a screw is never the tutorial's.
    auto* probe = s->getComponent<RayCastDetection>();
    const bool covered = probe && probe->IsBlock();
    if (!free && !covered) free = &s->transform();
  }
  return free;
}

bool ContainersManager::ColorExistsInSet(const std::vector<plat::Color>& set, const plat::Color& target,
                                         float tolerance) {
  return std::any_of(set.begin(), set.end(), [&](const plat::Color& c) {
    // Compares red, green and blue one by one and ignores alpha. With a tolerance of 0.01 a red of
    // 0.500 matches 0.505 but not 0.520. An empty set matches nothing.
    return std::fabs(c.r - target.r) < tolerance && std::fabs(c.g - target.g) < tolerance &&
           std::fabs(c.b - target.b) < tolerance;
  });
}

bool ContainersManager::IsVisibleToCamera(plat::Camera* cam, Transform* screw) const {
  // In view and first on the camera's ray (the tutorial's test), with a free head that faces the camera.
  if (!TutorialHandler::IsVisibleToCamera(cam, screw)) return false;
  if (auto* probe = screw->getComponent<RayCastDetection>(); probe && probe->IsBlock()) return false;
  const plat::Vec3 toCamera = (cam->transform().position() - screw->position()).normalized();
  // The product of the two directions is the cosine of the angle between them, so 0.3 lets the
  // head turn up to about 72 degrees away from the camera.
  return plat::Vec3::dot(screw->up(), toCamera) > 0.3f;
}

// Each call is one step of the hand's tour. With two moved containers and the index at 0, calls
// one and two point at a screw for each container, call three at a screw of some other colour, and
// call four hides the hand, shows the rotation help and ends the tour through isDone.
void ContainersManager::ShowTutorialForNextContainer() {
  if (!classicMode() || !GameData::CanShowTutorial() || isDone) return;
  TutorialHandler* tutorial = TutorialHandler::Instance.get();
  if (!tutorial) {
    plat::Log::error("ContainersManager: the level has no tutorial handler for the hand");
    return;
  }
  if (tutorialContainerIndex >= 0 && tutorialContainerIndex < static_cast<int>(movedContainers.size())) {
    ContainerHolesHolder* c = movedContainers[static_cast<size_t>(tutorialContainerIndex)].get();
    // Advances before the screw is looked for, so a colour without a usable screw costs one step
    // and does not hold up the tour.
    ++tutorialContainerIndex;
    Transform* screw = c ? GetTutorialScrewByColor(c->GetContainerColor()) : nullptr;
    if (screw) tutorial->ShowHandOnScrew(screw);
    else plat::Log::warning("ContainersManager: no free screw on the model for the tutorial container");
    return;
  }
  if (isRandomShown) {
    tutorial->HideHand();
    isDone = true;
    tutorial->ShowRotactionHelp();
    return;
  }
  isRandomShown = true;
  for (auto& c : movedContainers)
    if (c) containerColors.push_back(c->GetContainerColor());
  std::vector<ScrewForJam*> candidates;
  // Wants a screw whose colour matches none of the moved containers: tapping it shows the player
  // what the buffer row is for. If none is in view, the hand is hidden and the next call ends the
  // tour.
  for (ScrewForJam* s : screwsOnModel())
    if (!ColorExistsInSet(containerColors, s->thisColor(), 0.01f) && IsVisibleToCamera(plat::Camera::main(), &s->transform()))
      candidates.push_back(s);
  if (candidates.empty()) {
    tutorial->HideHand();
    return;
  }
  tutorial->ShowHandOnScrew(&candidates[static_cast<size_t>(plat::Random::range(0, static_cast<int>(candidates.size())))]->transform());
}

// ---------------------------------------------------------------------------------------------
// Reservation and coins

Transform* ContainersManager::ReserveNextEmptyHoleByColor(const plat::Color& color, bool canSearchForNonColoredHoleAsWell) {
  // A returned hole is already reserved, so the caller must send a screw to it or free it again.
  // Null means that nothing was reserved.
  if (refuseLateWork("a hole reservation")) return nullptr;
  // The docked container of the colour with the most reserved holes; on a tie the later one in the list.
  ContainerHolesHolder* kept = nullptr;
  int best = -1;
  // Counts down and replaces only on a strictly higher number: reserved counts of 1, 2, 2 keep the
  // third container. best starts at -1 so that a container with no reserved hole can still be
  // kept. The decrement inside the condition lets the unsigned index reach 0 without wrapping.
  for (size_t i = containers.size(); i-- > 0;) {
    ContainerHolesHolder* c = containers[i].get();
    if (!c || !IsDocked(c) || !(c->GetContainerColor() == color)) continue;
    const int reserved = c->ReservedHoleCount();
    if (reserved > best) {
      best = reserved;
      kept = c;
    }
  }
  // A kept container with no free hole is not passed over for another one of the colour.
  if (kept) {
    if (Transform* hole = kept->GetNextEmptyHole()) {
      // GetNextEmptyHole and ReserveNextEmptyHole both work on the first free hole, so they mean
      // the same one only if nothing reserves in between. Keep the two calls together.
      kept->ReserveNextEmptyHole();
      // Only a container hole lowers the screws-left label and earns coins. A screw sent to the
      // buffer is counted later, when the hand-over reserves a container hole for it through this
      // same branch.
      countOffScrew();
      startRoutine(DelayedAddCoinScore(1.0f, 1));
      return hole;
    }
  }
  if (!canSearchForNonColoredHoleAsWell || !nonColoredHoles) return nullptr;
  Transform* hole = nonColoredHoles->GetNextEmptyHole();
  if (!hole) return nullptr;
  nonColoredHoles->ReserveNextEmptyHole();
  invoke("CheckIfAllNonColoredHolesAreFilled", 1.0f);
  return hole;
}

// The amount applies to the coins alone; the PeggyCoin count rises by 2 whatever the amount is.
// The saturating addition keeps a count near the upper limit from wrapping round to a negative
// number.
plat::Routine ContainersManager::DelayedAddCoinScore(float delay, int amount) {
  co_await plat::wait(delay);
  AddCoinScore(amount);
  Prefs::setInt("PeggyCoin", plat::mathf::addSaturating(GameData::StoredCount("PeggyCoin"), 2));
  Prefs::save();
}

void ContainersManager::LoadCoinScore() { coinScore = GameData::Coins(); }

void ContainersManager::showCoins() {
  // Reads the stored count again instead of adjusting coinScore, so the label matches what was
  // saved, whoever changed it.
  LoadCoinScore();
  if (coinScoreText) coinScoreText->setText(std::to_string(coinScore));
}

void ContainersManager::UpdateCoinScoreUI() {
  showCoins();
  if (PauseManager::instance) PauseManager::instance->UpdateCoins();
}

// The labels follow the change event; only the effect is this operation's own.
void ContainersManager::AddCoinScore(int amount) {
  GameData::AddCoins(amount);
  if (coinCollectedEffect) coinCollectedEffect->PlayCollectedEffect();
}

void ContainersManager::SubCoinScore(int amount) {
  if (!GameData::SpendCoins(amount)) {
    plat::Log::warning("ContainersManager: ", amount, " coins cannot be spent from ", GameData::Coins());
    return;
  }
  if (coinCollectedEffect) coinCollectedEffect->PlayCollectedEffect();
}

// ---------------------------------------------------------------------------------------------
// Buffer row

void ContainersManager::TryToGetPiecesFromNonColoredHolesHolder() {
  if (refuseLateWork("a buffer hand-over")) return;
  // The list is complete before any screw moves, so screws leaving their row during the loop
  // cannot disturb the search.
  std::vector<Vantorel::ColorManager*> waiting;
  if (nonColoredHoles)
    for (auto* cm : nonColoredHoles->getComponentsInChildren<Vantorel::ColorManager>()) waiting.push_back(cm);
  if (BM)
    for (auto* cm : BM->getComponentsInChildren<Vantorel::ColorManager>()) waiting.push_back(cm);
  for (auto* cm : waiting) {
    auto* screw = cm->getComponent<ScrewForJam>();
    // isUnscrew marks a screw that already has a container hole and is on its way. Without the
    // test, the next pass, often less than a second later, would reserve a second hole for it.
    if (!screw || screw->isUnscrew) continue;
    // The false keeps the search to containers; otherwise a buffer screw could be given another
    // buffer hole. A screw without a match keeps its flag clear and is tried again on the next
    // pass.
    Transform* hole = ReserveNextEmptyHoleByColor(screw->thisColor(), false);
    if (!hole) continue;
    screw->isUnscrew = true;
    screw->StopOtherMovement();
    screw->UnscrewFromNonColoredHole(hole);
  }
}

void ContainersManager::CheckIfAllNonColoredHolesAreFilled() {
  if (refuseLateWork("the buffer row check")) return;
  if (!nonColoredHoles) {
    plat::Log::error("ContainersManager: no buffer row to check");
    return;
  }
  const bool hasFree = nonColoredHoles->HasFreeHole();
  CheckWarningEffect();
  if (hasFree) return;
  PauseManager* display = PauseManager::instance.get();
  if (!display) {
    plat::Log::error("ContainersManager: the buffer row is full and the level has no display for the rescue");
    return;
  }
  // parentTransform is filled in by the lock's start, so until then, or in a level without locks,
  // the manager's own slot row is used.
  const Transform* row = ContainerLock::instance && ContainerLock::instance->parentTransform
                             ? ContainerLock::instance->parentTransform.get()
                             : containersHolderFinalPositions.get();
  auto slotLocked = [row](size_t i) {
    if (!row || i >= row->childCount()) return false;
    const auto* lock = row->children()[i]->getComponent<ContainerLock>();
    return lock && lock->isLocked;
  };
  // While slot 2 or 3 is locked, opening one can still bring in a container, so that offer comes
  // first. With both open, or missing from a shorter row, the offer is to clear the buffer holes.
  if (slotLocked(2) || slotLocked(3)) {
    display->CloseallPopups();
    if (display->watchvideo_screwContainer && !display->watchvideo_screwContainer->activeSelf())
      display->watchvideo_screwContainer->setActive(true);
  } else {
    if (display->watchvideo_clearHoles && !display->watchvideo_clearHoles->activeSelf())
      display->watchvideo_clearHoles->setActive(true);
    if (warnngEffect) warnngEffect->setActive(false);
  }
}

bool ContainersManager::IsBufferRowFull() const { return nonColoredHoles && !nonColoredHoles->HasFreeHole(); }

void ContainersManager::WithdrawRescueOffers() {
  PauseManager* display = PauseManager::instance.get();
  if (!display) return;
  for (auto* offer : {&display->watchvideo_clearHoles, &display->watchvideo_screwContainer})
    if (*offer && (*offer)->activeSelf()) {
      plat::Log::info("ContainersManager: the buffer row has room again; ", (*offer)->name(), " is withdrawn");
      (*offer)->setActive(false);
    }
}

// Warns when only the last hole is left. With five holes, a first free index of 4 reaches count -
// 1 and shows the warning, while an index of 2 hides it. A full row reports 0, so the warning goes
// off there and the rescue offer takes its place.
void ContainersManager::CheckWarningEffect() {
  if (!nonColoredHoles || levelEnded) return;
  if (nonColoredHoles->HasFreeHole()) WithdrawRescueOffers();
  const int n = nonColoredHoles->NonColorHolesCount();
  const int count = static_cast<int>(nonColoredHoles->holes.size());
  if (n >= count - 1) showWarning(count);
  else if (warnngEffect) warnngEffect->setActive(false);
}

void ContainersManager::showWarning(int holeCount) {
  if (!warnngEffect) {
    plat::GameObject* tmpl = Vantorel::LevelManager::instance ? Vantorel::LevelManager::instance->warningEffect.get() : nullptr;
    if (!tmpl) {
      plat::Log::warning("ContainersManager: no buffer warning template");
      return;
    }
    // Created on first need and then kept; later calls only switch it on and place it again.
    warnngEffect = gameObject().runtime().instantiate(*tmpl, transform().parent(), false);
    if (!warnngEffect) return;
  }
  warnngEffect->setActive(true);
  const Transform& row = nonColoredHoles->transform();
  Transform& w = warnngEffect->transform();
  // The whole object is placed first, because that moves its marks too; each mark is then put on
  // the row child of the same index. With five holes and seven marks, marks 0 to 4 show and 5 and
  // 6 are hidden.
  w.setPositionAndRotation(row.position(), row.rotation());
  for (size_t i = 0; i < w.childCount(); ++i) {
    Transform* mark = w.children()[i];
    mark->gameObject().setActive(static_cast<int>(i) < holeCount);
    if (i < row.childCount()) mark->setPosition(row.children()[i]->position());
  }
}

// ---------------------------------------------------------------------------------------------
// Parking checks and the fill booster

bool ContainersManager::IsParkingFull() const {
  if (!containersHolderFinalPositions) return true;
  int unlocked = 0;
  bool leaving = false;
  for (Transform* slot : containersHolderFinalPositions->children()) {
    const auto* lock = slot->getComponent<ContainerLock>();
    if (!lock || !lock->isLocked) ++unlocked;
    for (Transform* child : slot->children())
      if (auto* c = child->getComponent<ContainerHolesHolder>(); c && !c->HasFreeHole()) leaving = true;
  }
  plat::Log::info("ContainersManager: unlocked slots ", unlocked, ", containers given a slot ", movedContainers.size());
  // A docked container without a free hole makes this return true whatever the counts say, whereas
  // stuckCheckBody ends its check on one. Otherwise, four unlocked slots are full with four moved
  // containers and not with three.
  if (leaving) return true;
  return static_cast<int>(movedContainers.size()) >= unlocked;
}

// Besides the answer, this leaves the first container with room in avalableContainer, or clears it
// when there is none, so the field is only as fresh as the last call.
bool ContainersManager::CanFull() {
  avalableContainer.reset();
  for (auto& c : movedContainers) {
    if (c && c->HasFreeHole()) {
      avalableContainer = c;
      return true;
    }
  }
  return false;
}

// Fills one container. One that already has a reserved hole is preferred, since it is nearer to
// leaving; an untouched one is taken only if no such container has room.
void ContainersManager::CheckAutoFillFull() {
  avalableContainer.reset();
  ContainerHolesHolder* target = nullptr;
  for (auto& c : movedContainers)
    if (c && c->ReservedHoleCount() > 0 && c->HasFreeHole()) { target = c.get(); break; }
  if (!target)
    for (auto& c : movedContainers)
      if (c && c->ReservedHoleCount() == 0 && c->HasFreeHole()) { target = c.get(); break; }
  if (!target) {
    plat::Log::info("ContainersManager: no container for the fill booster");
    return;
  }
  // The number of free holes limits how many screws are picked: flags true, false, false allow
  // two. Fewer matching screws leave the rest of the holes free.
  const size_t k = static_cast<size_t>(std::count(target->holeStatus.begin(), target->holeStatus.end(), false));
  currentScrews.clear();
  screwForJams.clear();
  const plat::Color color = target->GetContainerColor();
  for (ScrewForJam* s : screwsOnModel()) {
    screwForJams.emplace_back(s);
    // The limit is tested inside the loop instead of ending it, because screwForJams has to
    // receive every screw on the model.
    if (currentScrews.size() < k && s->thisColor() == color) currentScrews.emplace_back(s);
  }
  if (PauseManager::instance && PauseManager::instance->collectEffect)
    gameObject().runtime().instantiate(*PauseManager::instance->collectEffect, &target->transform(), false);
  for (auto& s : currentScrews) {
    if (!s) continue;
    Transform* hole = target->GetNextEmptyHole();
    if (!hole) break;
    // Reserved before the screw sets off, so the next turn of the loop gets the following hole and
    // not the same one again.
    target->ReserveNextEmptyHole();
    countOffScrew();  // a screw the fill sends to its container is off the screws-left label
    s->AutoFill(hole);
  }
}

void ContainersManager::countOffScrew() {
  // A missing root or counter is passed over, so a level without the label can still reserve
  // holes.
  if (auto* root = Vantorel::ShowcaseParent::Find(*this))
    if (auto* left = root->getComponentInChildren<ScrewsLeftCounter>()) left->DecreaseCounter();
}

bool ContainersManager::UnReserveHoleByColor(const plat::Color& color, Transform* hole) {
  for (auto& c : containers) {
    if (!c) continue;
    // Matches by the colour of the container's own first material, not by its palette index. The
    // first match decides, and the result tells whether that container had the hole reserved.
    auto* r = c->getComponent<plat::MeshRenderer>();
    if (!r || r->materialCount() == 0 || !r->sharedMaterials()[0]) continue;
    if (r->sharedMaterials()[0]->color() == color) return c->UnReserveHole(hole);
  }
  return false;
}

// Fails the level only if each slot is unlocked and holds a container that still has room. A
// locked slot could be opened, an empty one could take a container and a full container is about
// to leave, so any of these means play can go on.
void ContainersManager::CheckItFull() {
  if (!containersHolderFinalPositions) return;
  for (Transform* slot : containersHolderFinalPositions->children()) {
    const auto* lock = slot->getComponent<ContainerLock>();
    if (lock && lock->isLocked) return;
    ContainerHolesHolder* docked = nullptr;
    for (Transform* child : slot->children())
      if ((docked = child->getComponent<ContainerHolesHolder>())) break;
    if (!docked || !docked->HasFreeHole()) return;
  }
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
}

// ---------------------------------------------------------------------------------------------
// Holes of screws in flight

bool ContainersManager::IsReservedHoleValid(const plat::Ref<Transform>& hole) const {
  // An object marked for destruction can still be reached through its Ref for a while, so hole and
  // row are both tested for that mark. The hole must also still be reserved, as it may have been
  // freed while the screw was flying.
  if (!hole || hole->gameObject().pendingDestroy()) return false;
  ContainerHolesHolder* row = ContainerHolesHolder::RowOfHole(hole.get());
  return row && !row->gameObject().pendingDestroy() && row->IsHoleReserved(hole.get());
}

void ContainersManager::OnScrewLost(Transform* spot) {
  ++lostScrews;
  plat::Log::warning("ContainersManager: a screw's hole went away while it flew; the screw is removed");
  if (spot) gameObject().runtime().destroy(&spot->gameObject());
}

// ---------------------------------------------------------------------------------------------
// Colour rush: slots for driven cars

int ContainersManager::unlockedSlotCount() const {
  int n = 0;
  for (const auto& lock : containersPos)
    if (lock && !lock->isLocked) ++n;
  return n;
}

// Tells whether the given objects and the moved containers together use up the unlocked slots. A
// car may be in both groups, so duplicates are removed, and the sort is needed because unique
// drops only neighbours. Objects A, B with moved B, C make three, which is not full with four
// unlocked slots. unlockLockCount is refreshed on the way.
bool ContainersManager::isFullWith(std::vector<const plat::GameObject*> objects) {
  unlockLockCount = unlockedSlotCount();
  for (const auto& c : movedContainers)
    if (c) objects.push_back(&c->gameObject());
  std::sort(objects.begin(), objects.end());
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  return static_cast<int>(objects.size()) >= unlockLockCount;
}

void ContainersManager::MoveContainerObject(Transform* container) {
  auto* holder = container ? container->getComponent<ContainerHolesHolder>() : nullptr;
  if (!holder) {
    plat::Log::error("ContainersManager: a car without a container cannot be given a slot");
    return;
  }
  if (refuseLateWork("giving a car its slot")) return;
  Transform* slot = GetAvailableFinalPosition();
  if (!slot) {
    // No slot at arrival: the car waits again where its drive ended and can be tapped once a slot frees.
    plat::Log::info("ContainersManager: no free slot for ", holder->name(), " at arrival; it waits again");
    if (ColorChoseHandler::Instance) ColorChoseHandler::Instance->ReturnToWaiting(container);
    return;
  }
  if (!refsContain(movedContainers, holder)) movedContainers.emplace_back(holder);
  reservedFinalPositions.emplace_back(slot);
  // The car is no longer among the waiting ones, so ArrangeRemaingContainers will not pull it back
  // out of its slot.
  refsErase(displayedContainers, holder);
  if (!refsContain(containers, holder)) containers.emplace_back(holder);
  startRoutine(MoveSelectedContainer(plat::Ref<Transform>(container), plat::Ref<Transform>(slot)));
}

plat::Routine ContainersManager::MoveSelectedContainer(plat::Ref<Transform> container, plat::Ref<Transform> targetPosition) {
  // Holds off the stuck check while the car is under way, since stuckCheckBody returns at once
  // without this flag. CheckAll or OnAllContainersProcessed sets it again.
  canCheckForNextHole = false;
  if (auto* bank = soundBank(*this)) bank->PlaySound_VuvudUze_ContainerIn();
  if (container) container->setParent(nullptr, true);
  co_await plat::wait(0.3f);
  if (!container || !targetPosition) {
    plat::Log::warning("ContainersManager: a car or its slot went away before its flight");
    if (targetPosition) refsErase(reservedFinalPositions, targetPosition.get());
    co_return;
  }
  if (auto* holder = container->getComponent<ContainerHolesHolder>())
    holder->MoveToTarget(targetPosition.get(), movedContainers);
}

plat::Routine ContainersManager::ArrangeRemaingContainers() {
  co_await plat::wait(0.5f);
  Transform* owner = ColorChoseHandler::Instance ? &ColorChoseHandler::Instance->transform() : nullptr;
  // Cars and places are paired by index, so once a car has been given a slot, those behind it move
  // up one place. Only parent, scale and rotation are set here; the world position stays as it is.
  for (size_t i = 0; i < defultPos.size() && i < displayedContainers.size(); ++i) {
    if (!defultPos[i] || !displayedContainers[i]) continue;
    Transform& car = displayedContainers[i]->transform();
    car.setParent(owner, true);
    car.setLocalScale(defultPos[i]->localScale());
    car.setRotation(defultPos[i]->rotation());
  }
}

// ---------------------------------------------------------------------------------------------
// Colour rush: per-frame processing and the collect pass

void ContainersManager::update() {
  if (stuckParkedOnPopup_ && !unlockPopupShown()) {
    // The unlock popup the stuck check found open has closed: check again so the level never hangs.
    stuckParkedOnPopup_ = false;
    CheckThereIsNextHole(0.0f);
  }
  if (!inProgress) return;
  // Arrived cars are worked off one at a time in list order. The isProcessingContainer test keeps
  // the following frames from starting the same car again. As long as none has arrived, nothing is
  // finished and inProgress stays set.
  ContainerHolesHolder* next = nullptr;
  bool anyArrived = false, allProcessed = true;
  for (auto& c : movedContainers) {
    if (!c || !c->isReach) continue;
    anyArrived = true;
    if (!c->isProcessed) {
      allProcessed = false;
      if (!next) next = c.get();
    }
  }
  if (next) {
    if (!isProcessingContainer) startRoutine(ProcessSingleContainer(plat::Ref<ContainerHolesHolder>(next)));
    return;
  }
  if (anyArrived && allProcessed) OnAllContainersProcessed();
}

plat::Routine ContainersManager::ProcessSingleContainer(plat::Ref<ContainerHolesHolder> container) {
  isProcessingContainer = true;
  if (container) co_await container->startRoutine(container->AutoUnScrew());
  // Set only after the collecting has ended, which lets update move on to the next car.
  // isProcessingContainer is released even if the car is gone; otherwise update could never start
  // another one.
  if (container) container->isProcessed = true;
  isProcessingContainer = false;
}

void ContainersManager::OnAllContainersProcessed() {
  inProgress = false;
  stopCollectPass();
  stopStuckCheck();
  // These two lines must stay last: stopCollectPass, when it stops a running pass, sets both flags
  // the other way round.
  stopCheckAfterAllCollect = false;
  canCheckForNextHole = true;
}

void ContainersManager::stopCollectPass() {
  // Without a running pass nothing changes, the flags included. When one is stopped, the stop flag
  // and the cleared permission also keep it from going on to the stuck check.
  if (!checkAllScrew) return;
  stopRoutine(checkAllScrew);
  checkAllScrew = {};
  canCheckForNextHole = false;
  stopCheckAfterAllCollect = true;
}

void ContainersManager::StopCheckAll() { stopCollectPass(); }

void ContainersManager::stopStuckCheck() {
  if (checkNextHole) stopRoutine(checkNextHole);
  checkNextHole = {};
  // A stopped routine never reaches the line in CheckNextHole that clears isChecking. If it stayed
  // set, CheckThereIsNextHole would refuse every later check.
  isChecking = false;
  stuckParkedOnPopup_ = false;
}

void ContainersManager::StopChecknextHole() { stopStuckCheck(); }

// Restarts the collect pass from the beginning and drops a stuck check that would judge the old
// state. The flags are reset after the stop calls, because stopping a pass leaves them set against
// a new one.
void ContainersManager::CheckAll() {
  stopCollectPass();
  stopStuckCheck();
  stopCheckAfterAllCollect = false;
  canCheckForNextHole = true;
  checkAllScrew = startRoutine(CheckAfterAllCollect());
}

void ContainersManager::CheckOtherScrews() {
  inProgress = false;
  CheckAll();
}

// Goes through the moved containers half a second apart and lets each one with room collect the
// uncovered screws of its colour. The list of screws is rebuilt for each container, since the
// previous one may have uncovered more.
plat::Routine ContainersManager::CheckAfterAllCollect() {
  isGetFill = false;
  co_await plat::wait(1.0f);
  // Counts by index and reads the size each time, because containers can join or leave the list
  // during the waits, which would invalidate an iterator.
  for (size_t j = 0; j < movedContainers.size(); ++j) {
    if (stopCheckAfterAllCollect) co_return;
    screwForJams.clear();
    for (ScrewForJam* s : screwsOnModel()) screwForJams.emplace_back(s);
    ContainerHolesHolder* c = movedContainers[j].get();
    if (!c || !c->HasFreeHole()) continue;
    const plat::Color color = c->GetContainerColor();
    std::vector<plat::Ref<ScrewForJam>> candidates;
    for (auto& s : screwForJams) {
      if (stopCheckAfterAllCollect) co_return;
      if (!s) continue;
      if (s->alreadyUnscrewed) {
        plat::Log::info("ContainersManager: ", s->name(), " is already unscrewed");
        continue;
      }
      auto* probe = s->getComponent<RayCastDetection>();
      if (probe && probe->IsBlock()) continue;
      if (s->thisColor() == color) candidates.push_back(s);
    }
    // The candidates are complete before the first one moves, so all are judged against the same
    // state of the model.
    for (auto& s : candidates)
      if (s) s->AutoUnScrew();
    // A container filled by this pass is about to leave and free its slot, so the stuck check at
    // the end is skipped.
    if (c && !c->HasFreeHole()) isGetFill = true;
    co_await plat::wait(0.5f);
  }
  // Cleared before the next step, so that a later stopCollectPass does not take the finished pass
  // for a running one and withdraw the permission for the stuck check.
  checkAllScrew = {};
  if (!isGetFill && canCheckForNextHole && !stopCheckAfterAllCollect) CheckThereIsNextHole(1.0f);
}

plat::Routine ContainersManager::CheckAfterAllCollectDelayed() {
  co_await plat::wait(0.3f);
  co_await CheckAfterAllCollect();
}

// ---------------------------------------------------------------------------------------------
// Colour rush: the stuck check

bool ContainersManager::unlockPopupShown() const {
  const PauseManager* display = PauseManager::instance.get();
  if (!display) return false;
  auto shown = [](const plat::Ref<plat::GameObject>& p) { return p && p->activeInHierarchy(); };
  return shown(display->WatchvideoPopUp) || shown(display->watchvideo_screwContainer);
}

void ContainersManager::showFillHint() {
  plat::Log::info("ContainersManager: stuck: the fill booster is offered");
  if (TutorialHandler::Instance) TutorialHandler::Instance->ShowPowerUpHelp(2);
}

void ContainersManager::CheckThereIsNextHole(float delay) {
  // Requests after the level is decided, or while a check is running, are dropped, so two checks
  // cannot both open a popup.
  if (Vantorel::LevelManager::instance && Vantorel::LevelManager::instance->alreadyClearedPanel) return;
  if (levelEnded || isChecking) return;
  if (checkNextHole) stopRoutine(checkNextHole);
  isChecking = true;
  stuckParkedOnPopup_ = false;
  checkNextHole = startRoutine(CheckNextHole(delay));
}

// Wraps stuckCheckBody so that each early return of the body comes back here and the running mark
// is cleared in one place.
plat::Routine ContainersManager::CheckNextHole(float delay) {
  if (delay > 0) co_await plat::wait(delay);
  co_await stuckCheckBody();
  isChecking = false;
  checkNextHole = {};
}

// Decides whether the player can still move, and if not, which help to show. It leaves when a slot
// is open or a container is about to go, waits for an open unlock popup to close, then tries the
// two tutorials, and only after those the ordinary offers or the level's failure.
plat::Routine ContainersManager::stuckCheckBody() {
  if (!canCheckForNextHole) co_return;
  unlockLockCount = 0;
  isFull = true;
  for (const auto& lock : containersPos) {
    if (!lock) continue;
    if (!lock->isLocked) ++unlockLockCount;
    bool leaving = false;
    for (Transform* child : lock->transform().children())
      if (auto* c = child->getComponent<ContainerHolesHolder>(); c && !c->HasFreeHole()) leaving = true;
    if (leaving) {
      isFull = false;
      // The count of unlocked slots may be incomplete after this break, which does no harm: isFull
      // is false and ends the check in any case.
      break;
    }
  }
  // With four unlocked slots and three moved containers there is still a place for a car, so the
  // level is not stuck.
  if (static_cast<int>(movedContainers.size()) < unlockLockCount || !isFull) co_return;
  if (unlockPopupShown()) {
    // Parked: the check runs again once the popup closes (see update).
    stuckParkedOnPopup_ = true;
    plat::Log::info("ContainersManager: stuck, but an unlock popup is already shown");
    co_return;
  }
  PauseManager* display = PauseManager::instance.get();
  TutorialHandler* tutorial = TutorialHandler::Instance.get();
  auto slotLocked = [this](size_t i) { return i < containersPos.size() && containersPos[i] && containersPos[i]->isLocked; };
  // start opens slots 0 to 3 in colour rush, so in a row of five it is slot 4 that can still be
  // locked here.
  const bool lockedSlot = slotLocked(2) || slotLocked(3) || slotLocked(4);
  if (display) display->CloseallPopups();
  if (GameData::FillPower() > 0 && GameData::CanShowFullFillPower()) {
    showFillHint();
    GameData::CompleteFullFill();
    co_return;
  }
  if (lockedSlot && GameData::CanShowUnlockContainer()) {
    plat::Log::info("ContainersManager: stuck: the slot-unlock tutorial is shown");
    if (tutorial) tutorial->ShowUnlockConatiner();
    GameData::CompleteUnlockContainer();
    co_return;
  }
  if (tutorial && tutorial->isTutorialActive) co_return;
  co_await plat::wait(1.0f);
  // Worked out after the wait, because the level may have been won or lost during that second.
  const bool levelOver = levelEnded || (Vantorel::LevelManager::instance && Vantorel::LevelManager::instance->alreadyClearedPanel);
  // With fill power left and showUsePowerCount at 0, the first two stuck checks that get here show
  // the fill hint. The third offers to open a slot if one is locked, and otherwise fails the
  // level. Without fill power that step comes at once. The parking is tested again before the slot
  // offer, as a slot may have come free during the wait.
  if (lockedSlot) {
    if (GameData::FillPower() > 0 && showUsePowerCount <= 1) {
      showFillHint();
      ++showUsePowerCount;
    } else if (IsParkingFull() && !levelOver && display) {
      if (display->WatchvideoPopUp) display->WatchvideoPopUp->setActive(false);
      if (display->watchvideo_screwContainer) display->watchvideo_screwContainer->setActive(true);
    }
  } else if (GameData::FillPower() <= 0 || showUsePowerCount > 1) {
    if (!levelOver && Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
  } else {
    showFillHint();
    ++showUsePowerCount;
  }
}

// ---------------------------------------------------------------------------------------------
// Colour rush: the exit drive

void ContainersManager::MoveToNearestThenLast(Transform* container) {
  if (container) startRoutine(MoveSequence(plat::Ref<Transform>(container)));
}

// Drives a full car to the nearest path point, turns it, drives it straight to the last point and
// removes it. Points between those two are skipped: with four points and the nearest at index 1,
// it goes to 1 and then to 3.
plat::Routine ContainersManager::MoveSequence(plat::Ref<Transform> container) {
  std::vector<plat::Vec3> points;
  for (const auto& p : outPath)
    if (p) points.push_back(p->position());
  // Shared by the empty path and the end of the drive. The list entries go before the object is
  // destroyed; a car that MoveOutOfGame has already taken from movedContainers is simply not found
  // there. A car lost on the way needs no removal.
  auto finish = [this, &container] {
    if (!container) return;
    auto* holder = container->getComponent<ContainerHolesHolder>();
    refsErase(containers, holder);
    refsErase(movedContainers, holder);
    gameObject().runtime().destroy(&container->gameObject());
  };
  if (!container) co_return;
  if (points.empty()) {
    finish();
    co_return;
  }
  size_t nearest = 0;
  // Squared lengths order the points just as distances do. On a tie the earlier point stays,
  // because only a strictly smaller value replaces it.
  for (size_t i = 1; i < points.size(); ++i)
    if ((points[i] - container->position()).sqrMagnitude() < (points[nearest] - container->position()).sqrMagnitude())
      nearest = i;
  const plat::Vec3 last = points.back();
  if (auto* holder = container->getComponent<ContainerHolesHolder>()) holder->ShowWheelEffect();
  co_await driveTowards(container, points[nearest], moveSpeed);
  const plat::Quat facing = plat::Quat::euler(0, 270, 90);
  // Each step turns by one frame's share and then waits two frames, so the car turns at roughly
  // half of rotationSpeed. The loop ends within half a degree of the target, and rotationSpeed
  // must be above zero for it to get there.
  while (container && plat::Quat::angle(container->rotation(), facing) > 0.5f) {
    container->setRotation(plat::Quat::rotateTowards(container->rotation(), facing, rotationSpeed * plat::Time::deltaTime()));
    co_await plat::nextFrame();
    co_await plat::nextFrame();
  }
  co_await driveTowards(container, last, moveSpeed);
  finish();
}
