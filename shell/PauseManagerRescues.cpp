// The heads-up display's share of the drone, the rescue offers of a full
// buffer row, the closing of all popups and the sweeper and shuffle effects.
#include <random>
#include <utility>
#include <vector>

#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/BoosterManager.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVector.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/PauseManager.h"

using Vantorel::GameData;
using Vantorel::SoundsManagerForTemplate;

namespace {

void buttonSound() { SoundsManagerForTemplate::ButtonSound(); }
void hideHand() {
  if (TutorialHandler::Instance) TutorialHandler::Instance->HideHand();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Popups of the drone and the rescues, the shuffle effect

void PauseManager::CloseallPopups() {
  // The list includes droneTipMessage, so that message is hidden here first and has to be shown
  // again below while a drone is armed.
  for (auto* p : {&HammerPopup, &CleanerPopup, &DrillPopup, &buy_AutoFillFill_popup, &buy_Cleaner_popup,
                  &buy_Drone_popup, &buy_ShufflePower_popup, &WatchvideoPopUp, &watchvideo_screwContainer,
                  &watchvideo_clearHoles, &droneTipPopUp, &droneTipMessage, &droneTipNoSpace})
    plat::setActive(*p, false);
  // An armed drone stays armed and keeps its message.
  if (isDroneActive && droneTipMessage) droneTipMessage->setActive(true);
  else CloseDroveTip();
}

// Arms the drone without spending one: the charge is taken in SelectContainerForDrone, once a
// container has been tapped and a free slot found.
void PauseManager::AgreeDroneTip() {
  buttonSound();
  if (isDroneActive) return;
  isDroneActive = true;
  plat::Log::info("Drone Power Activated! Tap a container to use.");
  plat::setActive(droneTipPopUp, false);
  plat::setActive(droneTipMessage, true);
}

void PauseManager::CloseDroveTipPopup() {
  buttonSound();
  CloseDroveTip();
}

// Disarms as well as hiding the offer, so a later container tap is turned away by the
// isDroneActive test in SelectContainerForDrone.
void PauseManager::CloseDroveTip() {
  if (!droneTipPopUp) return;
  isDroneActive = false;
  droneTipPopUp->setActive(false);
}

// Also run by name through the invoke calls of the delivery code, so the strings there must change
// together with this name.
void PauseManager::CloseDroneTip() { plat::setActive(droneTipNoSpace, false); }

void PauseManager::PlayEffect() {
  if (!shuffelEffect) return;
  plat::Ref<plat::Image> img = shuffelEffect;
  plat::Ref<plat::Transform> tr(&img->transform());
  plat::RectTransform* rect = plat::RectTransform::of(img->gameObject());
  plat::Ref<plat::RectTransform> rectRef(rect);
  // The effect's tweens act on different objects (image, rectangle, transform), so each one is
  // cleared. A leftover from an earlier run would fight the new one over colour, size and place.
  plat::Tweens::killAll(plat::Ref<plat::Object>(&img->gameObject()));
  plat::Tweens::killAll(plat::Ref<plat::Object>(img.get()));
  plat::Tweens::killAll(plat::Ref<plat::Object>(rect));
  plat::Tweens::killAll(plat::Ref<plat::Object>(tr.get()));
  Shuffling = true;
  img->gameObject().setActive(true);
  img->setColor(plat::Color(1, 1, 1, 0));
  tr->setLocalScale(plat::Vec3::zero());
  if (startPos) rect->setAnchoredPosition(startPos->anchoredPosition());
  tr->setLocalRotation(plat::Quat::identity());
  const plat::Vec2 target = targetPos ? targetPos->anchoredPosition() : rect->anchoredPosition();

  plat::Ref<PauseManager> self(this);
  plat::Sequence seq = plat::Tweens::sequence();
  // Appended steps wait for the stage before them, joined ones run alongside it: the image fades
  // in, grows and travels together, then turns once, then fades and shrinks together. The travel
  // takes rotateDuration, so the first stage lasts as long as the longest of its three times.
  seq.append(plat::Tweens::fade(plat::Ref<plat::Graphic>(img.get()), 1, fadeDuration))
      .join(plat::Tweens::scale(tr, 1.0f, scaleDuration))
      .join(plat::Tweens::anchoredMove(rectRef, target, rotateDuration))
      .append(plat::Tweens::localRotate(tr, plat::Vec3(0, 0, -360), rotateDuration, plat::RotateMode::Beyond360))
      .append(plat::Tweens::fade(plat::Ref<plat::Graphic>(img.get()), 0, fadeOutDuration))
      .join(plat::Tweens::scale(tr, 0.0f, scaleDuration));
  // Both references are tested because the image or the display may be gone by the time the effect
  // ends.
  seq.ease(plat::Ease::InOutSine).onComplete([self, img] {
    if (img) img->gameObject().setActive(false);
    if (self) self->Shuffling = false;
  });
}

// Remembers the slot the offer is for; ContainerUnlock reads it once the ad has been granted.
// CloseallPopups hides this same popup too, so it has to run before the popup is shown.
void PauseManager::watchvideo(int slot) {
  TT = slot;
  CloseallPopups();
  if (WatchvideoPopUp) WatchvideoPopUp->setActive(true);
  hideHand();
}

void PauseManager::unlockAfterWatchAd() {
  buttonSound();
  showRewardAd("a parking slot", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->ContainerUnlock();
  });
}

void PauseManager::RescueSlotAfterWatchAd() {
  buttonSound();
  showRewardAd("a parking slot", [self = plat::Ref<PauseManager>(this)] {
    if (!self) return;
    // The next docking container takes the last buffered screw's colour.
    if (ContainersManager::instance) ContainersManager::instance->canCheckNonColorScrew = true;
    // The flag goes up before this call, so it is already set when the slot opens.
    self->ContainerUnlock();
  });
}

// Opens at most one locked slot per call. The slot in TT wins if it is locked; otherwise the first
// locked one among 2, 3 and 4 is taken. With TT = 4 but slots 4 and 2 already open and 3 locked,
// slot 3 opens. If none of them is locked nothing is unlocked, yet the popups still close and TT
// is cleared.
void PauseManager::ContainerUnlock() {
  buttonSound();
  plat::Log::info("WatchaddUnlock", TT);
  if (ContainersManager* cm = ContainersManager::instance.get()) {
    // Turns an index outside the list into null, so a short containersPos or a stray TT cannot
    // read past its end.
    auto lockAt = [cm](int i) -> ContainerLock* {
      if (i < 0 || i >= static_cast<int>(cm->containersPos.size())) return nullptr;
      return cm->containersPos[static_cast<size_t>(i)].get();
    };
    // A TT of 0 stands for no particular slot, which is also the value it is reset to below, so
    // slot 0 cannot be asked for this way.
    ContainerLock* lock = TT != 0 ? lockAt(TT) : nullptr;
    if (!lock || !lock->isLocked) {
      lock = nullptr;
      for (int i : {2, 3, 4})
        if (ContainerLock* l = lockAt(i); l && l->isLocked) { lock = l; break; }
    }
    if (lock) lock->UnlockContainer();
  } else {
    plat::Log::error("PauseManager: no container manager to unlock a slot in");
  }
  plat::setActive(WatchvideoPopUp, false);
  plat::setActive(watchvideo_screwContainer, false);
  TT = 0;
}

void PauseManager::Clear_holes_after_WatchAd() {
  buttonSound();
  showRewardAd("clearing the buffer row", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->CleareScrews();
  });
}

void PauseManager::CleareScrews() {
  plat::setActive(watchvideo_clearHoles, false);
  // The video paid for this sweep: it costs the player no cleaner.
  if (BoosterManager* bm = BoosterManager::instance.get()) bm->SweepBuffer(false);
  else plat::Log::error("PauseManager: no booster manager to clear the buffer row");
}

// Runs two tweens side by side on the sweeper: a move along x that starts after a delay, and a
// rocking turn that starts at once. The end of the move hides both objects and restores their
// original places, ready for the next sweep.
void PauseManager::Tweening_cleaner() {
  if (!Sweeper) return;
  plat::setActive(Sweeper, true);
  plat::setActive(S_particle, true);
  plat::Ref<plat::Transform> sweeper(&Sweeper->transform());
  plat::Ref<plat::GameObject> particle = S_particle;
  plat::Ref<PauseManager> self(this);
  // A sweep still running is stopped first, otherwise two moves would pull at the same transform.
  plat::Tweens::killAll(plat::Ref<plat::Object>(sweeper.get()));
  plat::Tweens::moveX(sweeper, kSweeperEndX, kSweepSeconds)
      .delay(kSweepDelay)
      .ease(plat::Ease::InOutQuad)
      .onUpdate([sweeper, particle] {
        // The particles follow the sweeper, drawn by the main camera at depth 5.
        plat::Camera* cam = plat::Camera::main();
        if (!sweeper || !particle || !cam) return;
        // The sweeper's x and y are read as screen coordinates, so they must be converted before
        // the particles can be placed in the world.
        const plat::Vec3 s = sweeper->position();
        particle->transform().setPosition(cam->screenToWorldPoint(plat::Vec3(s.x, s.y, 5)));
      })
      .onComplete([self, sweeper, particle] {
        if (!self) return;
        plat::setActive(self->Sweeper, false);
        plat::setActive(particle, false);
        if (sweeper) {
          sweeper->setPosition(self->sweeperOriginalPos);
          sweeper->setRotation(plat::Quat::identity());
        }
        if (particle) particle->transform().setPosition(self->particleOriginalPos);
      });
  // The loop count is the number of whole swings that fit into delay plus sweep. For instance, 2.5
  // s in all with swings of 0.4 s gives 6.25, cut to 6. Yoyo runs every second swing backwards.
  plat::Tweens::rotate(sweeper, plat::Vec3(0, 0, 15), kSweepSwingSeconds)
      .ease(plat::Ease::InOutSine)
      .loops(static_cast<int>((kSweepDelay + kSweepSeconds) / kSweepSwingSeconds), plat::LoopType::Yoyo);
}

// Declining the offer fails the level only while the row is still full; the popup closes either
// way. Without a containers manager the row cannot be tested and the failure goes ahead.
void PauseManager::closeLifeSaveNonmatchedScrewRemove_popup() {
  plat::setActive(watchvideo_clearHoles, false);
  // An offer left over from a row that has emptied since never fails the level.
  ContainersManager* cm = ContainersManager::instance.get();
  if (cm && !cm->IsBufferRowFull()) {
    plat::Log::info("PauseManager: the buffer row has room again; declining the offer does not fail the level");
    return;
  }
  if (ContainersManager::instance) ContainersManager::instance->gameObject().setActive(false);
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
  else plat::Log::error("PauseManager: no level flow to fail the level");
}

// ---------------------------------------------------------------------------------------------
// Drone delivery

void PauseManager::SelectContainerForDrone(ContainerHolesHolder* container) {
  // IsSetContainer marks a delivery under way, so a second tap during the flight is ignored
  // although isDroneActive is still true.
  if (!isDroneActive || IsSetContainer || !container) return;  // nothing is spent before both hold
  ContainersManager* cm = ContainersManager::instance.get();
  // A tutorial delivery skips both the stock check and the charge. The value is copied because
  // isDroneTutorial is cleared further down, which uses up the free ride.
  const bool free = isDroneTutorial;
  if (!free && GameData::DronePower() <= 0) {
    plat::Log::info("PauseManager: no drone left; the delivery is refused");
    endDelivery();
    return;
  }
  if (!cm || !cm->GetAvailableFinalPosition()) {
    plat::setActive(droneTipNoSpace, true);
    invoke("CloseDroneTip", kDroneNoSpaceSeconds);
    return;  // still armed: another tap may find a slot later
  }
  IsSetContainer = true;
  keepDroneSlot(*cm, *cm->GetAvailableFinalPosition());
  plat::setActive(droneTipPopUp, false);
  plat::setActive(droneTipMessage, false);
  if (!free) GameData::AddBoosters(storedKey(PowerUpsType::drone), -1);
  // Remembers whether this delivery was paid for. The refunds test this flag, so a free delivery
  // that fails does not add a drone to the stock.
  droneCharged_ = !free;
  isDroneTutorial = false;
  selectedContainer = container;
  plat::Log::info("PauseManager: the drone takes ", container->name());
  CHeckPowerUpdata();
  droneRoutine_ = startRoutine(MoveDroneToContainer(plat::Ref<ContainerHolesHolder>(container)));
}

// Classic modes dock queued containers into any free slot: a delivery keeps its slot until the drop.
void PauseManager::keepDroneSlot(ContainersManager& cm, plat::Transform& slot) {
  // Letting go of an earlier slot first keeps one drone from holding two reservations. Outside the
  // classic modes nothing is reserved and droneSlot_ stays empty.
  releaseDroneSlot();
  if (!cm.classicMode()) return;
  droneSlot_ = &slot;
  cm.reservedFinalPositions.emplace_back(&slot);
}

// Harmless when no slot is kept, which lets endDelivery call it on every path.
void PauseManager::releaseDroneSlot() {
  if (droneSlot_ && ContainersManager::instance)
    plat::refsErase(ContainersManager::instance->reservedFinalPositions, droneSlot_.get());
  droneSlot_.reset();
}

// Clears the delivery's state but gives nothing back. A caller that refunds the drone or sends
// selectedContainer home must do so first, because the flags and the reference it needs are wiped
// here.
void PauseManager::endDelivery() {
  releaseDroneSlot();
  isDroneActive = false;
  IsSetContainer = false;
  droneCharged_ = false;
  plat::setActive(droneTipMessage, false);
  selectedContainer.reset();
}

// Suspends the caller until the curved flight has ended. With no drone it returns at once.
plat::Routine PauseManager::flyDrone(plat::Vec3 to, float sideways, float seconds, float liftMiddle) {
  if (!drone) co_return;
  plat::Ref<plat::Transform> t(&drone->transform());
  const plat::Vec3 from = t->position();
  std::uniform_real_distribution<float> r(-sideways, sideways);
  // The bend lies halfway along, shifted sideways at random. The sum is halved, so liftMiddle
  // raises the bend by half its value: from y 2 to y 17 with a lift of 15 it sits at (2 + 17 + 15)
  // / 2 = 17, already at the final height.
  const plat::Vec3 mid((from.x + to.x) / 2 + r(droneRandom_), (from.y + to.y + liftMiddle) / 2, from.z);
  plat::PathOptions o;
  o.lockZ = true;
  o.orient = true;
  std::vector<plat::Vec3> points;
  points.push_back(from);
  points.push_back(mid);
  points.push_back(to);
  plat::Tween flight = plat::Tweens::path(t, std::move(points), seconds, o);
  flight.ease(plat::Ease::InOutQuad);
  co_await flight;
}

// Undoes the pick-up using the place recorded at the start of MoveDroneToContainer. The parent is
// restored first, because the local position, the rotation and the sibling index are all relative
// to it.
void PauseManager::sendBackHome(ContainerHolesHolder& container) {
  plat::Transform& t = container.transform();
  // The half-second pull towards the drone may still be running and would drag the container off
  // its restored place.
  plat::Tweens::killAll(plat::Ref<plat::Object>(&t));
  if (deliveryHome_) {
    t.setParent(deliveryHome_.get(), false);
    t.setLocalPosition(deliveryHomePosition_);
    t.setLocalRotation(deliveryHomeRotation_);
    t.setSiblingIndex(deliveryHomeIndex_);
  }
  // A colour-rush car the drone took waits again: it can be tapped and no longer counts as on its way.
  if (ColorChoseHandler::Instance) ColorChoseHandler::Instance->ReturnToWaiting(&t);
}

// Carries out one delivery: fly to the container, hang it under the drone, carry it to a free slot
// and hand it over. Objects may be destroyed while the routine is suspended, so the references are
// tested again after the waits.
plat::Routine PauseManager::MoveDroneToContainer(plat::Ref<ContainerHolesHolder> container) {
  plat::Runtime& rt = gameObject().runtime();
  // Recorded before anything moves, since this is what sendBackHome restores.
  deliveryHome_ = container ? container->transform().parent() : nullptr;
  deliveryHomePosition_ = container ? container->transform().localPosition() : plat::Vec3();
  deliveryHomeRotation_ = container ? container->transform().localRotation() : plat::Quat::identity();
  deliveryHomeIndex_ = container ? container->transform().siblingIndex() : 0;
  if (!drone) {
    if (!dronePrefab || !container) {
      plat::Log::error("PauseManager: no drone template; the delivery is refunded");
      if (droneCharged_) GameData::AddBoosters(storedKey(PowerUpsType::drone), 1);
      if (container) sendBackHome(*container);
      endDelivery();
      co_return;
    }
    // Beside the queue, not in it: every child of the queue is a waiting container.
    plat::Transform* queue = container->transform().parent();
    drone = rt.instantiate(*dronePrefab, queue ? queue->parent() : nullptr);
    initalPosition = drone->transform().position();
  } else {
    // The drone of an earlier delivery is reused. It may still be flying off, so its tween is
    // stopped before it is put back at its starting place.
    plat::Tweens::killAll(plat::Ref<plat::Object>(&drone->transform()));
    drone->transform().setPosition(initalPosition);
  }
  // Targets supply only x and y, and the drone keeps its own depth: with the drone at z -2, a
  // container at (3, 4, 9) becomes the point (3, 4, -2).
  const float fixedZ = drone->transform().position().z;
  auto at = [fixedZ](const plat::Transform& t) { return plat::Vec3(t.position().x, t.position().y, fixedZ); };
  if (!container) {
    endDelivery();
    co_return;
  }
  const plat::Vec3 pick = at(container->transform());
  co_await flyDrone(pick, 1.5f, 1.0f, 0);
  if (!container || !drone) {
    if (container) sendBackHome(*container);
    endDelivery();
    co_return;
  }
  plat::Ref<plat::Transform> ct(&container->transform());
  // The world position is kept, so the container does not jump when it changes parent. The tween
  // then draws it to 0.2 below the drone, and the 0.5 s wait further down gives it time to arrive
  // before the flight.
  ct->setParent(&drone->transform(), true);
  plat::Tweens::localMove(ct, plat::Vec3(0, -0.2f, 0), 0.5f);
  if (auto* bank = SoundsManagerForTemplate::instance.get()) bank->PlaySound_VuvudUze_Drone();
  if (dronePickPueffect)
    rt.destroy(rt.instantiate(*dronePickPueffect, drone->transform().position(), plat::Quat::identity(),
                              &drone->transform()),
               2.5f);
  co_await plat::wait(0.5f);
  // The drop point: the free slot now (the kept one, unless it was locked meanwhile), kept for the flight.
  releaseDroneSlot();
  ContainersManager* cm = ContainersManager::instance.get();
  plat::Transform* slot = cm ? cm->GetAvailableFinalPosition() : nullptr;
  // With no free slot the flight is skipped, and the hand-over below is tried from where the
  // container hangs.
  if (slot && container && drone) {
    keepDroneSlot(*cm, *slot);
    co_await flyDrone(at(*slot), 1.5f, 1.2f, 0);
    // The reservation covers only the flight. The manager is looked up again because it may have
    // gone in the meantime.
    releaseDroneSlot();
    cm = ContainersManager::instance.get();
  }
  if (!container) {
    endDelivery();
    co_return;
  }
  // Detached before the hand-over, or the container would follow the drone when it flies off. Its
  // world position is kept, while the tilt taken over from the drone is removed.
  container->transform().setParent(nullptr, true);
  container->transform().setLocalRotation(plat::Quat::identity());
  if (!cm || !cm->MoveContainerObject(container.get())) {
    // The slot was taken meanwhile: the container goes back to the queue and the drone is refunded.
    plat::Log::info("PauseManager: no free slot at the drop; ", container->name(), " goes back to the queue");
    sendBackHome(*container);
    if (droneCharged_) GameData::AddBoosters(storedKey(PowerUpsType::drone), 1);
    plat::setActive(droneTipNoSpace, true);
    invoke("CloseDroneTip", kDroneNoSpaceSeconds);
  } else if (auto* bank = SoundsManagerForTemplate::instance.get()) {
    bank->PlaySound_VuvudUze_Drone();
  }
  // Ending here, before the last wait, means that a StopDrone during the departure finds
  // IsSetContainer false and neither refunds the drone nor moves the container already dealt with.
  endDelivery();
  plat::Log::info("PauseManager: the drone's delivery is over");
  co_await plat::wait(0.5f);
  if (drone) startRoutine(flyDrone(drone->transform().position() + plat::Vec3(0, 15, 0), 2.0f, 3.0f, 15));
}

// The routine is stopped first so that it cannot resume and drop the container as well. Refund and
// return follow, and endDelivery comes last because it wipes the flags they test. A drone that is
// merely armed has IsSetContainer false and is just disarmed.
void PauseManager::StopDrone() {
  if (droneRoutine_) stopRoutine(droneRoutine_);
  droneRoutine_ = {};
  if (IsSetContainer && droneCharged_) GameData::AddBoosters(storedKey(PowerUpsType::drone), 1);
  // A container still on its way (not yet handed to its slot) goes back where it waited.
  if (IsSetContainer && selectedContainer) sendBackHome(*selectedContainer);
  endDelivery();
}
