/*
 * Turns a tap on a car into a drive to a free slot. update() finds the car, HandleContainerTap()
 * refuses it, gives it to the drone or lets MoveCarToTargetSmooth() drive it along BuildPath()'s
 * points, after which ContainersManager takes over. selectedContainers makes chosen cars ignore
 * further taps, and currentMoving lists those under way for the check for free room. hitPoint is
 * shared by the drive and the refusal shake, so it must be set before either. Separately,
 * PlaceSlots() lines the slots and lock icons up with screen anchors.
 */
#include "jam/ColorChoseHandler.h"

#include <algorithm>
#include <cmath>

#include "framework/SetTransformOnEnable.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "platform/core/RefVector.h"
#include "shell/PauseManager.h"

using plat::Transform;
using plat::Vec3;

namespace {

using plat::refsContain;
using plat::refsErase;

// The object above a collider that carries the car marker, or null.
const Transform* markedAncestor(const Transform* t) {
  // The search includes the collider's own object, not just its parents.
  for (; t; t = t->parent())
    if (t->getComponent<Vantorel::SetTransformOnEnable>()) return t;
  return nullptr;
}

// The limit is a squared distance: 1e-10 means points less than 0.00001 units apart.
bool samePoint(const Vec3& a, const Vec3& b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

void ColorChoseHandler::registerOps(plat::OpTable<ColorChoseHandler>& t) {
  t.add("BlockEffect", &ColorChoseHandler::BlockEffect);
  t.add("SetPos", &ColorChoseHandler::SetPos);
}

// ---------------------------------------------------------------------------------------------
// Tap

bool ColorChoseHandler::IsPointerOverUIBlockingLayer(int blockingLayer) const {
  const plat::EventSystem* events = plat::EventSystem::current();
  if (!events) return false;
  const Vec3 m = plat::Input::mousePosition();
  // All objects under the pointer are looked at, so a blocking one counts even when it isn't the
  // first.
  for (const auto& r : events->raycastAt(plat::Vec2(m.x, m.y)))
    if (r.gameObject && r.gameObject->activeInHierarchy() && r.gameObject->layer() == blockingLayer) return true;
  return false;
}

// Started by update() before the tap is judged, so a refused tap costs the waiting time as well.
plat::Routine ColorChoseHandler::TapCooldownRoutine() {
  isOnCooldown = true;
  co_await plat::wait(tapCooldown);
  isOnCooldown = false;
}

void ColorChoseHandler::update() {
  const PauseManager* display = PauseManager::instance.get();
  if (display && display->droneTipPopUp && display->droneTipPopUp->activeInHierarchy()) return;
  if (isOnCooldown || !plat::Input::getMouseButtonDown(0)) return;
  // The event system is asked first: a press on any interface element never drives a car.
  const plat::EventSystem* events = plat::EventSystem::current();
  if (events && events->isPointerOverGameObject()) return;
  // A negative index means there is no such layer, and this second check is then left out.
  if (const int ui = plat::LayerMask::nameToLayer("UI"); ui >= 0 && IsPointerOverUIBlockingLayer(ui)) return;
  plat::Camera* cam = plat::Camera::main();
  if (!cam) return;
  _ItsBlock = false;
  if (!plat::Physics::raycast(cam->screenPointToRay(plat::Input::mousePosition()), hit)) return;
  if (!hit.collider || !markedAncestor(&hit.collider->transform())) return;
  // The car is the collider's direct parent, wherever above it the marker was found, so a car's
  // collider has to sit directly under the car.
  Transform* car = hit.collider->transform().parent();
  if (!car) return;
  hitPoint = car;
  // A chosen car ignores taps until it leaves this list, as it does in ReturnToWaiting().
  if (refsContain(selectedContainers, car)) return;
  startRoutine(TapCooldownRoutine());
  HandleContainerTap(car);
}

bool ColorChoseHandler::IsBlocked(Transform* car) {
  // The ray leaves the car along its negative forward axis and collects all hits, because the
  // car's own colliders may come first and have to be passed over.
  hitcontainer = plat::Physics::raycastAll(car->position(), -car->forward());
  for (const auto& h : hitcontainer) {
    if (!h.collider) continue;
    const Transform* other = &h.collider->transform();
    if (!markedAncestor(other)) continue;
    // The car's own parts never block it.
    if (other == car || other->isChildOf(*car)) continue;
    return true;
  }
  return false;
}

void ColorChoseHandler::HandleContainerTap(Transform* tapped) {
  if (!tapped) return;
  hitPoint = tapped;
  ContainersManager* cm = ContainersManager::instance.get();
  if (!cm) {
    plat::Log::error("ColorChoseHandler: a car tap without a container manager");
    return;
  }
  _ItsBlock = IsBlocked(tapped);
  PauseManager* display = PauseManager::instance.get();
  if (display && display->isDroneActive && !display->IsSetContainer) {
    // With no room left the drone request ends quietly, without the shake that a normal tap gets.
    // _ItsBlock isn't looked at in this branch, so the drone can also take a car that is boxed in.
    if (cm->IsFull(currentMoving)) return;
    selectedContainers.emplace_back(tapped);
    currentMoving.emplace_back(tapped);
    // The drone carries it; its delivery gives it a slot through MoveContainerObject.
    auto* holder = tapped->getComponent<ContainerHolesHolder>();
    display->SelectContainerForDrone(holder);
    // The car was listed before the drone was asked; unless the drone now holds exactly this
    // container, both entries are taken back and the car can be tapped again.
    if (!holder || display->selectedContainer.get() != holder) ReturnToWaiting(tapped);  // the drone refused it
    return;
  }
  // A lack of room is refused just like a blocked way, with the shake.
  if (cm->IsFull(currentMoving)) _ItsBlock = true;
  if (_ItsBlock) {
    BlockEffect();
    return;
  }
  Vec3 e = tapped->eulerAngles();
  MoveCarToTargetSmooth(tapped, GetRelativeRotation(Vec3(90, 180, 0), e));
}

// ---------------------------------------------------------------------------------------------
// Facing and path

std::string ColorChoseHandler::GetRelativeRotation(const Vec3& baseRotation, const Vec3& otherRotation) {
  // Expresses the other rotation's forward axis in the frame of the base rotation. Two equal
  // rotations give (0, 0, 1) and so "FORWARD".
  const Vec3 v = plat::Quat::inverse(plat::Quat::euler(baseRotation)) * (plat::Quat::euler(otherRotation) * Vec3(0, 0, 1));
  float x = v.x, z = v.z;
  const float len = std::sqrt(x * x + z * z);
  if (len > 1e-5f) {
    x /= len;
    z /= len;
  } else {
    // An axis almost along the base's y has no usable side, and the zeros end in "BACK" below.
    x = z = 0;
  }
  // On a tie the z axis decides.
  if (std::fabs(x) > std::fabs(z)) return x > 0 ? "RIGHT" : "LEFT";
  return z > 0 ? "FORWARD" : "BACK";
}

Vec3 ColorChoseHandler::GetRotationByDirection(const Vec3& dir) {
  const float len = dir.magnitude();
  const Vec3 d = len > 1e-5f ? dir / len : Vec3();
  // Only x and y count, and the larger one wins: (3, 1, 0) gives (0, 270, 90), and (0, 2, 0) gives
  // (90, 180, 0). A zero direction falls through to the last result, so the caller filters out
  // tiny steps.
  if (std::fabs(d.y) > std::fabs(d.x)) return d.y > 0 ? Vec3(90, 180, 0) : Vec3(270, 0, 0);
  return d.x > 0 ? Vec3(0, 270, 90) : Vec3(0, 90, 270);
}

Transform* ColorChoseHandler::GetClosestPoint(const Transform* car) const {
  if (!car) return nullptr;
  Transform* best = nullptr;
  float bestD = 0;
  for (const auto& p : movePath) {
    if (!p) continue;
    // Squared distances are enough to compare, and on a tie the earlier point stays. Null is
    // returned when movePath holds no usable point.
    const float d = (p->position() - car->position()).sqrMagnitude();
    if (!best || d < bestD) {
      best = p.get();
      bestD = d;
    }
  }
  return best;
}

// Takes the car position c, the lane point p and the slot position f. For "RIGHT" with c (0, 0,
// 0), right x 5, forward y 8, p (2, 8, 0) and f (3, 9, 0) the points are (5, 0, 0), (5, 8, 0), (2,
// 8, 0) and (3, 8, 0).
std::vector<Vec3> ColorChoseHandler::BuildPath(const std::string& facing, const Vec3& c, const Vec3& p,
                                               const Vec3& f) const {
  // A guide point that isn't set falls back to the car's own position.
  const Vec3 fw = forwardPoint ? forwardPoint->position() : c;
  const Vec3 b = backPoint ? backPoint->position() : c;
  const Vec3 r = rightPoint ? rightPoint->position() : c;
  const Vec3 l = leftPoint ? leftPoint->position() : c;
  // Only x comes from the slot; the path ends beside it on the lane, and MoveContainerObject()
  // takes the car from there.
  const Vec3 end(f.x, p.y, p.z);
  std::vector<Vec3> pts;
  auto push = [&pts](const Vec3& v, bool skipWhenSame) {
    // Drops a point equal to the one before, which would add a stretch of no length.
    if (skipWhenSame && !pts.empty() && samePoint(pts.back(), v)) return;
    pts.push_back(v);
  };
  if (facing == "RIGHT" || facing == "LEFT") {
    const float side = facing == "RIGHT" ? r.x : l.x;
    push(Vec3(side, c.y, c.z), false);
    push(Vec3(side, fw.y, c.z), false);
    push(p, true);
    push(end, false);
  } else if (facing == "FORWARD") {
    push(Vec3(c.x, fw.y, c.z), false);
    push(p, false);
    push(end, false);
  } else {
    // A car facing back first leaves downwards to the back line, then always goes round by the
    // right side up to lane height. Any facing other than the three above ends here too.
    push(Vec3(c.x, b.y, c.z), false);
    push(Vec3(r.x, b.y, c.z), false);
    push(Vec3(r.x, p.y, c.z), true);
    push(end, false);
  }
  return pts;
}

// ---------------------------------------------------------------------------------------------
// Drive

void ColorChoseHandler::MoveCarToTargetSmooth(Transform* car, const std::string& facing) {
  ContainersManager* cm = ContainersManager::instance.get();
  if (!car || !cm) return;
  auto* container = hitPoint ? hitPoint->getComponent<ContainerHolesHolder>() : car->getComponent<ContainerHolesHolder>();
  // Slot and lane are settled before the car is listed, so both early returns leave it free to be
  // tapped again.
  Transform* lane = GetClosestPoint(car);
  Transform* slot = cm->GetAvailableFinalPosition();
  if (!slot) {
    BlockEffect();
    return;
  }
  if (!lane) return;
  if (wheelEffect) {
    plat::GameObject* fx = gameObject().runtime().instantiate(*wheelEffect, car, false);
    if (container) container->wheelEffect = fx;
  }
  // The colour-rush tutorial step ends with the first drive.
  if (TutorialHandler::Instance) TutorialHandler::Instance->HideCasesTutorial();
  selectedContainers.emplace_back(car);
  currentMoving.emplace_back(car);
  cm->StopCheckAll();
  const std::vector<Vec3> points = BuildPath(facing, car->position(), lane->position(), slot->position());
  if (container) container->ShowWheelEffect();
  plat::Ref<Transform> self(car);
  plat::Ref<ColorChoseHandler> me(this);
  // Shared between calls of the update callback, which needs the previous position to tell the
  // direction of travel.
  auto last = std::make_shared<Vec3>(car->position());
  plat::PathOptions opts;
  opts.resolution = 10;
  opts.mode = plat::PathMode::Full3D;
  // The time grows with the number of points, not with the distance: 4 points at a moveDuration of
  // 0.2 take 0.8 s.
  plat::Tweens::path(self, points, moveDuration * static_cast<float>(points.size()), opts)
      .ease(plat::Ease::Linear)
      .onUpdate([self, last] {
        if (!self) return;
        const Vec3 now = self->position();
        // Steps of 0.01 units or less don't turn the car, as their direction says little.
        if ((now - *last).sqrMagnitude() > 1e-4f) {
          const plat::Quat target = plat::Quat::euler(GetRotationByDirection(now - *last));
          // Turns by a share of the remaining angle: a frame of 0.02 s covers 20 percent of it.
          self->setRotation(plat::Quat::slerp(self->rotation(), target, plat::Time::deltaTime() * 10));
        }
        *last = now;
      })
      .onComplete([self] {
        if (!self) return;
        if (ContainersManager::instance) ContainersManager::instance->MoveContainerObject(self.get());
        if (auto* c = self->getComponent<ContainerHolesHolder>()) c->HideWheelEffect();
      });
}

// Ends only the moving state; the car stays in selectedContainers and so can't be tapped again.
void ColorChoseHandler::CurrentReach(Transform* container) { refsErase(currentMoving, container); }

void ColorChoseHandler::ReturnToWaiting(Transform* car) {
  refsErase(currentMoving, car);
  refsErase(selectedContainers, car);
  if (car)
    if (auto* c = car->getComponent<ContainerHolesHolder>()) c->HideWheelEffect();
}

// ---------------------------------------------------------------------------------------------
// Refusal shake

void ColorChoseHandler::BlockEffect() {
  if (!hitPoint) return;
  // A refusal during an earlier shake would otherwise start from a distorted size, so running
  // tweens are ended and the scale is reset first.
  plat::Tweens::killAll(hitPoint, true);
  hitPoint->setLocalScale(Vec3(scaleVal, scaleVal, scaleVal));
  plat::Ref<ColorChoseHandler> self(this);
  plat::Tweens::shakeScale(hitPoint, 0.3f, Vec3(0.15f, 0.15f, 0.15f), 10, 90, true)
      .ease(plat::Ease::OutBounce)
      .onComplete([self] {
        if (self) self->SetPos();
      });
}

void ColorChoseHandler::SetPos() {
  if (!hitPoint) return;
  plat::Tweens::killAll(hitPoint, false);
  hitPoint->setLocalScale(Vec3(scaleVal, scaleVal, scaleVal));
}

// ---------------------------------------------------------------------------------------------
// Level start

void ColorChoseHandler::PlaceSlots(ContainersManager& manager) {
  // Handed over before the checks, so the manager gets the way out even when no slot can be
  // placed.
  manager.outPath = moveOutPoints;
  plat::Camera* cam = plat::Camera::main();
  if (!cam || !manager.containersHolderFinalPositions) return;
  const auto& slots = manager.containersHolderFinalPositions->children();
  // Counts down with an unsigned index: the test comes before the decrement, so 4 slots give 3, 2,
  // 1, 0 and the body never sees a wrapped value.
  for (size_t i = slots.size(); i-- > 0;) {
    // A slot without an anchor keeps its place.
    if (i >= fanialPos.size() || !fanialPos[i]) continue;
    Transform* slot = slots[i];
    const plat::Vec2 anchor = anchorScreenPoint(*fanialPos[i]);
    // The slot's present distance to the camera is used as depth, so it has to be measured before
    // the slot is moved.
    const Vec3 screen(anchor.x, anchor.y, (slot->position() - cam->transform().position()).magnitude());
    slot->setPosition(cam->screenToWorldPoint(screen));
    slot->setLocalEulerAngles(finalPosRotaction);
    placeLockIcon(static_cast<int>(i), anchor);
  }
}

plat::Vec2 ColorChoseHandler::anchorScreenPoint(const plat::RectTransform& anchor) {
  // Through the camera its canvas draws with; an overlay canvas's world space is the screen itself.
  return plat::RectUtility::worldToScreenPoint(plat::RectUtility::eventCameraOf(anchor), anchor.transform().position());
}

void ColorChoseHandler::placeLockIcon(int slot, const plat::Vec2& screenPoint) {
  // The slot's lock icon (named as its lock finds it) shows over the slot's new place.
  plat::GameObject* icon = gameObject().runtime().find("Container_Lock-" + std::to_string(slot + 1));
  auto* rect = icon ? icon->getComponent<plat::RectTransform>() : nullptr;
  auto* parent = rect && rect->transform().parent() ? rect->transform().parent()->getComponent<plat::RectTransform>() : nullptr;
  // Without an icon or a parent rectangle the lock is left alone, while the slot itself has
  // already been placed.
  if (!parent) return;
  Vec3 world;
  // The icon moves only when the point can be mapped onto the parent's rectangle.
  if (plat::RectUtility::screenPointToWorldPointInRectangle(*parent, screenPoint,
                                                            plat::RectUtility::eventCameraOf(*parent), world))
    rect->transform().setPosition(world);
}
