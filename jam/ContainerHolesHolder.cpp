/*
 * Keeps one screw container running: which of its holes are visible and taken, its paint, its lid,
 * and its moves in colour rush. The list of visible holes and the list of reserved flags run in
 * parallel by index, and reservation, release and counting all rest on that pairing. Holes beyond
 * the starting number wait in a separate list until the drill moves one over, after an animation
 * at certain row lengths. In colour rush the container flies into a slot, opens its lid, reports
 * its arrival and has the manager check the screws. Auto-collect picks reachable screws of the
 * container's colour up to its capacity and releases them nearest first.
 */
#include "jam/ContainerHolesHolder.h"

#include <algorithm>

#include "framework/ColorManager.h"
#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "framework/SpaceChildrenEvenly.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainersManager.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/RayCastDetection.h"
#include "jam/ScrewForJam.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TableTween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"

using plat::Transform;

// The strings are the names by which operations are called: the drill code passes "Shake_delay"
// and "Auto_close_popup" to invoke(). Renaming one here means changing the matching call too.
void ContainerHolesHolder::registerOps(plat::OpTable<ContainerHolesHolder>& t) {
  t.add("InitializeHoles", &ContainerHolesHolder::InitializeHoles);
  t.add("CleanerPowerUP", &ContainerHolesHolder::CleanerPowerUP);
  t.add("ColorizeManually", &ContainerHolesHolder::ColorizeManually);
  t.add("SetColor", &ContainerHolesHolder::SetColor);
  t.add("CheckColor", &ContainerHolesHolder::CheckColor);
  t.add("CloseDoor", &ContainerHolesHolder::CloseDoor);
  t.add("DisableDoor", &ContainerHolesHolder::DisableDoor);
  t.add("Shake_delay", &ContainerHolesHolder::Shake_delay);
  t.add("Auto_close_popup", &ContainerHolesHolder::Auto_close_popup);
  t.add("LayOutHoles", &ContainerHolesHolder::LayOutHoles);
  t.add("ShowWheelEffect", &ContainerHolesHolder::ShowWheelEffect);
  t.add("HideWheelEffect", &ContainerHolesHolder::HideWheelEffect);
  t.add("MovetoTargetPoint", &ContainerHolesHolder::MovetoTargetPoint);
}

// Inactive children are included, so parts that are hidden at load are in the list that CheckColor
// walks later.
void ContainerHolesHolder::awake() {
  colorManagers.clear();
  for (auto* cm : getComponentsInChildren<Vantorel::ColorManager>(true)) colorManagers.emplace_back(cm);
}

void ContainerHolesHolder::start() {
  if (plat::Application::isPlaying()) InitializeHoles();
}

// Rebuilds the hole lists from the children, so a second call drops all reservations and hides
// again the holes a drill had revealed. The lid is created only when none is set, which keeps
// repeated calls from stacking lids.
void ContainerHolesHolder::InitializeHoles() {
  holes.clear();
  holeStatus.clear();
  hiddenHoles.clear();
  if (!door) {
    plat::GameObject* tmpl =
        Vantorel::LevelManager::instance ? Vantorel::LevelManager::instance->containerDoor.get() : nullptr;
    if (tmpl) {
      plat::GameObject* lid = gameObject().runtime().instantiate(*tmpl, &transform(), false);
      if (lid) {
        door = &lid->transform();
        // The new lid takes the container's colour before it is hidden until departure.
        colorManagers.clear();
        // The list from awake() was taken before this lid existed, so it is collected afresh to
        // include the lid's colourers.
        for (auto* cm : getComponentsInChildren<Vantorel::ColorManager>(true)) colorManagers.emplace_back(cm);
        // Painting has to come before the lid is hidden, because ColorizeManually asks for active
        // colourers only.
        ColorizeManually();
        lid->setActive(false);
        // Marks a lid made from the template, which CloseDoor slides shut; a lid that was already
        // set keeps its own moveFrom value.
        moveFrom = true;
      }
    }
  }
  int seen = 0;
  for (Transform* child : transform().children()) {
    if (child->gameObject().name().find(holeNameIdentifier) == std::string::npos) continue;
    // Child order decides which holes start visible. With defaultVisibleHoleCount 5 and seven
    // matching children, the first five go to holes with a free flag and the last two to
    // hiddenHoles, from where the drill takes them in the same order.
    if (seen < defaultVisibleHoleCount) {
      child->gameObject().setActive(true);
      holes.emplace_back(child);
      holeStatus.push_back(false);
    } else {
      child->gameObject().setActive(false);
      hiddenHoles.emplace_back(child);
    }
    ++seen;
  }
  LayOutHoles();
}

// Does nothing for a container without the spacing component, so callers need not check for it.
void ContainerHolesHolder::LayOutHoles() {
  if (auto* row = getComponent<Vantorel::SpaceChildrenEvenly>()) row->OrderChildren();
}

// ---------------------------------------------------------------------------------------------
// Hole flags

Transform* ContainerHolesHolder::GetNextEmptyHole() const {
  // Scans from the front and changes nothing; the hole stays free until ReserveNextEmptyHole is
  // called.
  for (size_t i = 0; i < holeStatus.size() && i < holes.size(); ++i)
    if (!holeStatus[i]) return holes[i].get();
  return nullptr;
}

// Takes the first free flag, the same index GetNextEmptyHole reports. A caller that needs the hole
// itself must therefore ask for it before reserving; afterwards GetNextEmptyHole already names the
// following one.
bool ContainerHolesHolder::ReserveNextEmptyHole() {
  for (size_t i = 0; i < holeStatus.size(); ++i) {
    if (!holeStatus[i]) {
      holeStatus[i] = true;
      return true;
    }
  }
  return false;
}

// Searches visible holes only, so a hole still in hiddenHoles gives -1, as do null and another
// container's hole.
int ContainerHolesHolder::HoleIndex(const Transform* hole) const {
  if (!hole) return -1;
  for (size_t i = 0; i < holes.size(); ++i)
    if (holes[i].get() == hole) return static_cast<int>(i);
  return -1;
}

bool ContainerHolesHolder::IsHoleReserved(const Transform* hole) const {
  const int i = HoleIndex(hole);
  return i >= 0 && static_cast<size_t>(i) < holeStatus.size() && holeStatus[static_cast<size_t>(i)];
}

// Returns false and leaves the warning alone for an unknown hole or one that is already free, so
// releasing a hole twice is harmless.
bool ContainerHolesHolder::UnReserveHole(Transform* hole) {
  const int i = HoleIndex(hole);
  if (i < 0 || static_cast<size_t>(i) >= holeStatus.size() || !holeStatus[static_cast<size_t>(i)]) return false;
  holeStatus[static_cast<size_t>(i)] = false;
  refreshWarning();  // a freed buffer hole withdraws a rescue offer made while the row was full
  return true;
}

// Gives the index of the first free hole, which equals the number of taken ones as long as holes
// fill without gaps: flags true, true, false give 2. A row with no free flag gives 0, the same as
// an untouched row.
int ContainerHolesHolder::NonColorHolesCount() const {
  for (size_t i = 0; i < holeStatus.size(); ++i)
    if (!holeStatus[i]) return static_cast<int>(i);
  return 0;
}

// Counts set flags wherever they stand: true, false, true gives 2, where NonColorHolesCount gives
// 1.
int ContainerHolesHolder::ReservedHoleCount() const {
  return static_cast<int>(std::count(holeStatus.begin(), holeStatus.end(), true));
}

void ContainerHolesHolder::refreshWarning() const {
  if (ContainersManager::instance) ContainersManager::instance->CheckWarningEffect();
}

void ContainerHolesHolder::onPointerTap() {
  PauseManager* display = PauseManager::instance.get();
  ContainersManager* cm = ContainersManager::instance.get();
  if (!display || !cm || !display->isDroneActive || display->IsSetContainer) return;
  // Only a container still waiting in the queue can be carried.
  if (transform().parent() != &cm->transform()) return;
  // A container that has landed is parented to its slot by MoveSelectedContainer, so the parent
  // test above turns it away.
  display->SelectContainerForDrone(this);
}

// Clears the flags only. The hole lists and the lists of added screws keep their entries, so
// GetLastScrew and DoesHaveScrew answer as before.
void ContainerHolesHolder::CleanerPowerUP() {
  for (size_t i = 0; i < holeStatus.size(); ++i) {
    holeStatus[i] = false;
    refreshWarning();
  }
}

// Finds the container through the hole's direct parent, then checks that the container lists the
// hole. A hole that is still hidden therefore gives null even though its parent is a container.
ContainerHolesHolder* ContainerHolesHolder::RowOfHole(const Transform* hole) {
  if (!hole || !hole->parent()) return nullptr;
  auto* row = hole->parent()->getComponent<ContainerHolesHolder>();
  return row && row->HoleIndex(hole) >= 0 ? row : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Seated screws

void ContainerHolesHolder::AddScrew(Transform* screw) {
  if (!screw) return;
  // This list takes an entry on every call, while fullyInsertedScrews takes a screw once. A screw
  // added again keeps its first place there, and that place decides what GetLastScrew returns.
  screwsAddedToThisContainer.emplace_back(screw);
  const bool known = std::any_of(fullyInsertedScrews.begin(), fullyInsertedScrews.end(),
                                 [screw](const plat::Ref<Transform>& s) { return s.get() == screw; });
  if (!known) fullyInsertedScrews.emplace_back(screw);
}

bool ContainerHolesHolder::DoesHaveScrew(const Transform* screw) const {
  return screw && std::any_of(screwsAddedToThisContainer.begin(), screwsAddedToThisContainer.end(),
                              [screw](const plat::Ref<Transform>& s) { return s.get() == screw; });
}

ScrewForJam* ContainerHolesHolder::GetLastScrew() const {
  // Screws that have moved on since still count; one that is gone does not.
  for (auto it = fullyInsertedScrews.rbegin(); it != fullyInsertedScrews.rend(); ++it) {
    // The newest screw that still exists settles the answer: if neither it nor its children carry
    // the component, the result is null and older entries are not tried.
    if (!*it) continue;
    if (auto* s = (*it)->getComponent<ScrewForJam>()) return s;
    return (*it)->getComponentInChildren<ScrewForJam>(true);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Colour

plat::Color ContainerHolesHolder::GetContainerColor() const {
  const int index = static_cast<int>(stackColor);
  if (!stackColorsAsset || !stackColorsAsset->validIndex(index)) {
    plat::Log::error("ContainerHolesHolder '", name(), "': palette index ", index, " is outside the palette");
    return plat::Color::white();
  }
  return stackColorsAsset->colors[static_cast<size_t>(index)];
}

void ContainerHolesHolder::ColorizeManually() {
  if (!plat::Application::isPlaying()) return;
  if (!stackColorsAsset || stackColorsAsset->colors.empty()) {
    plat::Log::warning("ContainerHolesHolder '", name(), "': no palette to paint from");
    return;
  }
  const int index = static_cast<int>(stackColor);
  if (!stackColorsAsset->validIndex(index)) {
    plat::Log::error("ContainerHolesHolder '", name(), "': palette index ", index, " is outside the palette");
    return;
  }
  const plat::Color color = stackColorsAsset->colors[static_cast<size_t>(index)];
  // Queried anew at each use and limited to active objects, unlike the cached colorManagers list,
  // which also holds inactive ones.
  auto activeColourers = [this] {
    return getComponentsInChildren<Vantorel::ColorManager>(false);
  };
  // With boxSides set, the box is painted through its material slots and the colourers take the
  // indexed call; without them the colourers do all the painting.
  if (!boxSides.empty()) {
    for (size_t i = 0; i < boxSides.size(); ++i) {
      plat::MeshRenderer* side = boxSides[i].get();
      if (!side) continue;
      // The first side uses materialIndex and all later ones topMaterialIndex. A side lacking that
      // slot is skipped, so renderers with fewer materials can share the list.
      const int slot = i == 0 ? materialIndex : topMaterialIndex;
      if (slot < 0 || static_cast<size_t>(slot) >= side->materialCount()) continue;
      if (auto m = side->materialAt(static_cast<size_t>(slot))) m->setColor(color);
    }
    for (auto* cm : activeColourers()) cm->ChangeColorInEditorIndex(color);
  } else {
    for (auto* cm : activeColourers()) cm->ChangeColorInEditor(color);
  }
  // Runs as a second pass, once every active colourer has received the new colour.
  for (auto* cm : activeColourers()) cm->CheckColor();
}

void ContainerHolesHolder::CheckColor() {
  for (auto& cm : colorManagers)
    if (cm) cm->CheckColor();
}

// ---------------------------------------------------------------------------------------------
// Lid

void ContainerHolesHolder::CloseDoor() {
  if (!door) return;
  door->gameObject().setActive(true);
  // A lid made from the template slides to local z 0.55 in 0.3 seconds; one with moveFrom unset
  // turns back to zero rotation in half a second.
  if (moveFrom) plat::Tweens::localMoveZ(door, 0.55f, 0.3f);
  else plat::Tweens::localRotate(door, plat::Vec3(0, 0, 0), 0.5f);
}

void ContainerHolesHolder::DisableDoor() {
  if (door) door->gameObject().setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Drill

bool ContainerHolesHolder::ShowNextHiddenHoleWithLimit() {
  PauseManager* display = PauseManager::instance.get();
  if (!display) {
    plat::Log::error("ContainerHolesHolder: the drill needs the level's display");
    return false;
  }
  if (hiddenHoles.empty()) {
    if (display->DrillPopup) display->DrillPopup->setActive(true);
    invoke("Auto_close_popup", 1.0f);
    return false;
  }
  const std::string drillKey = Vantorel::GameData::BoosterKey(PowerUpsType::drill);
  if (Vantorel::GameData::BoosterCount(drillKey) <= 0) {
    display->OpenBuyPopup(PowerUpsType::drill);
    return false;
  }
  plat::Ref<Transform> hole = hiddenHoles.front();
  // The hole leaves the list at once, although it may appear only seconds later, so another call
  // during the animation takes the next spare.
  hiddenHoles.erase(hiddenHoles.begin());
  // Read before the new hole is added: 5 means the sixth hole is coming and the drill goes to
  // hole_pos, 6 means the seventh and hole_pos_1. At any other count the hole appears at once
  // without a drill.
  const size_t visible = holes.size();
  if (hole && (visible == 5 || visible == 6)) {
    // Must run before the routine starts, since display->drill is passed as an argument and would
    // otherwise be the previous drill or null.
    InstantiateDrillForSpecialHole(0);
    startRoutine(ShowHoleWithScaleAfterDelay(hole, display->drill, 4.0f, visible == 5 ? display->hole_pos : display->hole_pos_1));
  } else if (hole) {
    ShowHoleWithScale(hole.get());
  }
  // A drill a tutorial step uses costs nothing; the display's count and label follow the change.
  const bool tutorialStep = TutorialHandler::Instance && TutorialHandler::Instance->isTutorialActive;
  if (!tutorialStep) Vantorel::GameData::AddBoosters(drillKey, -1);
  display->CHeckPowerUpdata();
  if (TutorialHandler::Instance) TutorialHandler::Instance->HideHand();
  return true;
}

void ContainerHolesHolder::InstantiateDrillForSpecialHole(int) {
  PauseManager* display = PauseManager::instance.get();
  if (!display) return;
  if (display->drill) gameObject().runtime().destroy(display->drill.get());
  // Cleared before the template check, so a missing template leaves null and the reveal routine
  // runs its waits without animating anything.
  display->drill.reset();
  if (!display->drill_prefab) {
    plat::Log::warning("ContainerHolesHolder: no drill template on the display");
    return;
  }
  plat::GameObject* d = gameObject().runtime().instantiate(*display->drill_prefab);
  if (!d) return;
  if (Vantorel::GameData::Theme() == 1) {
    plat::Vec3 p = d->transform().position();
    d->transform().setPosition(plat::Vec3(p.x, 1.3f, p.z));
  }
  display->drill = d;
}

plat::Routine ContainerHolesHolder::ShowHoleWithScaleAfterDelay(plat::Ref<Transform> hole,
                                                                plat::Ref<plat::GameObject> drillObject, float delay,
                                                                plat::Ref<Transform> moveTarget) {
  if (drillObject) {
    plat::Ref<plat::GameObject> d = drillObject;
    plat::TableTween::scaleFrom(d, {{"scale", plat::Vec3::zero()}, {"time", 1.0f}, {"easetype", "easeOutBack"}});
    plat::TableTween::rotateTo(d, {{"y", -130.0f}, {"time", 1.0f}, {"delay", 0.5f}, {"easetype", "easeInOutSine"}});
    if (moveTarget)
      plat::TableTween::moveTo(d, {{"position", moveTarget->position()}, {"time", 1.0f}, {"delay", 1.8f},
                                   {"easetype", "easeInOutQuad"}});
    invoke("Shake_delay", 3.5f);
  }
  co_await plat::wait(2.0f);
  if (drillObject)
    plat::TableTween::rotateTo(drillObject, {{"z", -30.0f}, {"time", 1.0f}, {"easetype", "easeInOutSine"}});
  // The delay counts from the start of the routine and 2 seconds have already passed, so 4 leaves
  // 2 here. A delay below 2 would make this negative.
  co_await plat::wait(delay - 2.0f);
  if (drillObject) gameObject().runtime().destroy(drillObject.get());
  if (hole) ShowHoleWithScale(hole.get());
  // Gives the 0.1 second pop-in time to finish before the layout moves the holes.
  co_await plat::wait(1.0f);
  LayOutHoles();
}

// Called by name 3.5 seconds into the reveal, so the drill is looked up again on the display and
// may be gone by then.
void ContainerHolesHolder::Shake_delay() {
  PauseManager* display = PauseManager::instance.get();
  if (!display || !display->drill) return;
  if (auto* bank = Vantorel::SoundsManagerForTemplate::instance.get()) bank->PlaySound_VuvudUze_Add_hole();
  if (plat::Transform* bit = display->drill->transform().findDeep("drill_bit")) display->drill_bit = &bit->gameObject();
  plat::TableTween::shakePosition(display->drill, {{"amount", shakeAmount}, {"time", shakeDuration},
                                                   {"easetype", "easeOutQuad"}});
  // The spin loops without an end of its own; the reveal routine destroys the drill half a second
  // after this starts when its delay is 4.
  if (display->drill_bit)
    plat::TableTween::rotateBy(display->drill_bit, {{"x", 1.0f}, {"time", 0.3f}, {"looptype", "loop"},
                                                    {"easetype", "linear"}, {"space", "self"}});
}

void ContainerHolesHolder::Auto_close_popup() {
  if (PauseManager::instance && PauseManager::instance->DrillPopup) PauseManager::instance->DrillPopup->setActive(false);
}

void ContainerHolesHolder::ShowHoleWithScale(Transform* hole) {
  if (!hole) return;
  hole->gameObject().setActive(true);
  // Starts from nothing so that the tween below can grow the hole to its resting scale of 0.3.
  hole->setLocalScale(plat::Vec3::zero());
  PauseManager* display = PauseManager::instance.get();
  if (display && display->particlePrefab) {
    plat::GameObject* fx = gameObject().runtime().instantiate(*display->particlePrefab, hole->position(),
                                                              plat::Quat::identity());
    if (fx) gameObject().runtime().destroy(fx, 2.0f);
  }
  plat::TableTween::scaleTo(plat::Ref<plat::GameObject>(&hole->gameObject()),
                            {{"scale", plat::Vec3(0.3f, 0.3f, 0.3f)}, {"time", 0.1f}, {"easetype", "easeOutBack"}});
  // Hole and flag are appended together to keep the indexes paired. Only from here on can the hole
  // be found or reserved, and being last it is filled after the others.
  holes.emplace_back(hole);
  holeStatus.push_back(false);
  refreshWarning();
}

// ---------------------------------------------------------------------------------------------
// Colour rush: the wheel effect, the flight into a slot and the auto-collect

void ContainerHolesHolder::ShowWheelEffect() {
  if (!wheelEffect) return;
  wheelEffect->setActive(true);
  startRoutine(EffectDelay(1.0f, false));
}

void ContainerHolesHolder::HideWheelEffect() {
  if (wheelEffect) startRoutine(EffectDelay(0.5f, false));
}

// The effect reference is checked again after the wait, because the object may have been destroyed
// meanwhile.
plat::Routine ContainerHolesHolder::EffectDelay(float delay, bool isActive) {
  co_await plat::wait(delay);
  if (wheelEffect) wheelEffect->setActive(isActive);
}

void ContainerHolesHolder::MoveToTarget(plat::Transform* targetPosition,
                                        const std::vector<plat::Ref<ContainerHolesHolder>>& /*currentAvalableHoles*/) {
  if (!targetPosition) {
    plat::Log::error("ContainerHolesHolder '", name(), "': no slot to fly into");
    return;
  }
  startRoutine(MoveSelectedContainer(plat::Ref<plat::Transform>(targetPosition)));
}

// Eases position, scale and rotation to the slot, then parents the container to it, opens the lid
// and reports the arrival. The slot's pose is read every frame, so a slot that moves is still met;
// one that disappears ends the flight with no arrival reported.
plat::Routine ContainerHolesHolder::MoveSelectedContainer(plat::Ref<plat::Transform> targetPosition) {
  ContainersManager* cm = ContainersManager::instance.get();
  const float duration = cm ? cm->containerMovementDurationInMiddle : 0.65f;
  plat::Transform& self = transform();
  const plat::Vec3 startPos = self.position();
  const plat::Vec3 startScale = self.localScale();
  const plat::Quat startRot = self.rotation();
  const plat::Vec3 endScale(0.65f, 0.65f, 0.65f);
  float elapsed = 0;
  while (elapsed < duration) {
    if (!targetPosition) break;
    const float t = plat::mathf::clamp01(elapsed / duration);
    // Smoothstep: slow at both ends and fastest in the middle. A quarter of the time gives about
    // 0.16 of the way, half the time exactly half.
    const float k = t * t * (3 - 2 * t);
    self.setPosition(plat::Vec3::lerp(startPos, targetPosition->position(), k));
    self.setLocalScale(plat::Vec3::lerp(startScale, endScale, k));
    self.setRotation(plat::Quat::slerp(startRot, targetPosition->rotation(), k));
    elapsed += plat::Time::deltaTime();
    co_await plat::endOfFrame();
  }
  if (!targetPosition) {
    plat::Log::warning("ContainerHolesHolder '", name(), "': its slot went away during the flight");
    co_return;
  }
  // The loop's last step falls short of the end, since it stops once elapsed reaches duration, so
  // the exact pose is set here. This also covers a duration of zero, where the loop never runs.
  self.setPosition(targetPosition->position());
  self.setLocalScale(endScale);
  self.setRotation(targetPosition->rotation());
  self.setParent(targetPosition.get(), true);
  if (door) {
    // The callback holds its own reference to the lid and tests it, as the lid may be destroyed
    // during the half-second turn.
    plat::Ref<plat::Transform> lid = door;
    plat::Tweens::localRotate(door, openAngle, 0.5f).onComplete([lid] {
      if (lid) lid->gameObject().setActive(false);
    });
  }
  // Slightly longer than the 0.5 second lid turn, so the lid is open and hidden before the arrival
  // is reported.
  co_await plat::wait(0.6f);
  if (ColorChoseHandler::Instance) ColorChoseHandler::Instance->CurrentReach(&self);
  // Set before CheckScrews, so the container already counts as arrived when the manager's check
  // runs.
  isReach = true;
  if (ContainersManager::instance) ContainersManager::instance->CheckScrews();
}

// Selects screws that match the colour, are not blocked, are not yet assigned and still fit, then
// hands them to UnscrewAll. When none qualifies it passes control back to the manager instead.
plat::Routine ContainerHolesHolder::AutoUnScrew() {
  _isGetFill = false;
  findNewScrew = false;
  ContainersManager* cm = ContainersManager::instance.get();
  if (!cm) {
    plat::Log::error("ContainerHolesHolder '", name(), "': auto-collect without a container manager");
    co_return;
  }
  cm->screwForJams.clear();
  std::vector<ScrewForJam*> onModel;
  if (LevelManagerUnvuvudUze::instance) onModel = LevelManagerUnvuvudUze::instance->CurrentScrews();
  for (ScrewForJam* s : onModel) cm->screwForJams.emplace_back(s);
  // Starts at the holes already reserved and grows with each pick: with 6 holes and 4 reserved, at
  // most two screws are taken. The flags themselves are not changed here.
  int n = ReservedHoleCount();
  const plat::Color color = GetContainerColor();
  plat::Log::info("ContainerHolesHolder '", name(), "': auto-collect with ", n, " holes reserved");
  auto has = [](const auto& list, const ScrewForJam* s) {
    return std::any_of(list.begin(), list.end(), [s](const plat::Ref<ScrewForJam>& r) { return r.get() == s; });
  };
  for (ScrewForJam* s : onModel) {
    if (!s || !(s->thisColor() == color)) continue;
    if (auto* probe = s->getComponent<RayCastDetection>()) {
      // The probe has to run first, because hitBlockingObject holds the result of its latest cast.
      // A screw without a probe counts as unblocked.
      probe->CheckRayCast();
      if (probe->hitBlockingObject) continue;
    }
    // The assigned list belongs to the manager and is shared, which keeps two containers from
    // claiming the same screw.
    if (has(cm->assignedScrews, s)) continue;
    if (n >= static_cast<int>(holes.size()) || has(currentScrews, s)) continue;
    findNewScrew = true;
    _isGetFill = true;
    cm->assignedScrews.emplace_back(s);
    currentScrews.emplace_back(s);
    ++n;
  }
  if (findNewScrew) {
    co_await UnscrewAll();
    co_return;
  }
  // Set before the two calls below, so the manager sees the permission when they run.
  cm->canCheckForNextHole = true;
  cm->CheckOtherScrews();
  cm->CheckThereIsNextHole(1.0f);
}

plat::Routine ContainerHolesHolder::UnscrewAll() {
  const plat::Vec3 here = transform().position();
  // Squared distances order the same way as real ones and save the roots. Entries that no longer
  // exist count as distance 0, so they sort to the front and the loop below skips them.
  std::stable_sort(currentScrews.begin(), currentScrews.end(), [&](const auto& a, const auto& b) {
    const float da = a ? (a->transform().position() - here).sqrMagnitude() : 0;
    const float db = b ? (b->transform().position() - here).sqrMagnitude() : 0;
    return da < db;
  });
  // A copy, because the loop pauses between screws and currentScrews may change during those
  // pauses.
  const std::vector<plat::Ref<ScrewForJam>> batch = currentScrews;
  for (size_t i = 0; i < batch.size(); ++i) {
    if (batch[i]) batch[i]->AutoUnScrew();
    // Spaces the screws 0.1 seconds apart with no wait after the last, so three screws start
    // within 0.2 seconds.
    if (i + 1 < batch.size()) co_await plat::wait(0.1f);
  }
  // AutoUnScrew sets this flag before it awaits the batch, so on that path the branch runs only if
  // the flag was cleared while the screws were being released.
  if (!_isGetFill)
    if (ContainersManager* cm = ContainersManager::instance.get()) {
      cm->canCheckForNextHole = true;
      cm->CheckThereIsNextHole(1.0f);
    }
}
