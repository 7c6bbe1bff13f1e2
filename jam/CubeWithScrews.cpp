/*
 * Turns the number of screw spots still active on a block into physics: TryToMakeCubeFall counts
 * them and then hangs the block, unhinges it or drops it. Dropping also takes the block out of its
 * parent and has the rotating model above it find a new centre. The flags in screws and the
 * entries in stackColorsListOfScrews are matched to children purely by child index, so the order
 * of the children is part of the data. The editing functions at the end keep both lists in step
 * with the children and push the colours onto the screws.
 */
#include "jam/CubeWithScrews.h"

#include <algorithm>

#include "framework/ColorManager.h"
#include "framework/DragRotate.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ScrewForJam.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

void CubeWithScrews::registerOps(plat::OpTable<CubeWithScrews>& t) {
  t.add("TryToMakeCubeFall", &CubeWithScrews::TryToMakeCubeFall);
  t.add("AttachHingeToLastScrew", &CubeWithScrews::AttachHingeToLastScrew);
  t.add("RemoveHingeIfExists", &CubeWithScrews::RemoveHingeIfExists);
  t.add("SetupCompoundMesh", &CubeWithScrews::SetupCompoundMesh);
  t.add("UpdateStackColorsListCount", &CubeWithScrews::UpdateStackColorsListCount);
  t.add("ColorizeScrewsManually", &CubeWithScrews::ColorizeScrewsManually);
  t.add("UpdateScrews", &CubeWithScrews::UpdateScrews);
}

// ---- spot bookkeeping -------------------------------------------------------

void CubeWithScrews::setStackColorsListOfScrews(std::vector<StackColor> list) {
  if (plat::Application::isPlaying()) {
    plat::Log::error("CubeWithScrews '", name(), "': the screw colour list is only replaced while editing");
    return;
  }
  stackColorsListOfScrews = std::move(list);
}

// Only a direct child counts as a spot; a screw nested deeper gives -1. The sibling index returned
// is the same index used for the flags and the colour list, so reordering children changes which
// colour a spot gets.
int CubeWithScrews::GetIndexOfScrewBasedOnScrewParent(plat::Transform* spot) const {
  if (!spot || spot->parent() != &transform()) return -1;
  return spot->siblingIndex();
}

int CubeWithScrews::GetColor(int index) const {
  if (index < 0 || index >= static_cast<int>(stackColorsListOfScrews.size())) {
    plat::Log::error("CubeWithScrews '", name(), "': no screw colour for child ", index, " (",
                     stackColorsListOfScrews.size(), " colours)");
    return -1;
  }
  const int colour = static_cast<int>(stackColorsListOfScrews[static_cast<size_t>(index)]);
  if (colour < 0) {
    plat::Log::error("CubeWithScrews '", name(), "': palette index ", colour, " of child ", index,
                     " is outside the palette");
    return -1;
  }
  return colour;
}

int CubeWithScrews::GetColorOfScrew(plat::Transform* spot) const {
  const int index = GetIndexOfScrewBasedOnScrewParent(spot);
  if (index < 0) {
    plat::Log::error("CubeWithScrews '", name(), "': '", spot ? spot->name() : std::string("null"),
                     "' is not one of its spots");
    return -1;
  }
  return GetColor(index);
}

// Decides by name and active state, not by the screws flags. The index handed back counts all
// children: with "Screw", "Plate", "Screw" and the first one inactive, the result is 1 and
// lastIndex is 2, ready for transform().child(). An inactive block or ancestor makes the count 0.
int CubeWithScrews::countActiveSpots(int* lastIndex) const {
  int n = 0;
  int last = -1;
  const auto& kids = transform().children();
  for (size_t i = 0; i < kids.size(); ++i) {
    plat::GameObject& g = kids[i]->gameObject();
    if (g.name().find("Screw") == std::string::npos || !g.activeInHierarchy()) continue;
    ++n;
    last = static_cast<int>(i);
  }
  if (lastIndex) *lastIndex = last;
  return n;
}

// ---- reacting to a departed spot --------------------------------------------

void CubeWithScrews::TryToMakeCubeFall() {
  int last = -1;
  const int n = countActiveSpots(&last);
  activeSpotsAtLastCheck = n;
  if (n == 1) {
    AttachHingeToLastScrew(last);
  } else if (n > 1) {
    RemoveHingeIfExists();
  } else {
    drop();
  }
}

plat::Rigidbody* CubeWithScrews::bodyOrNew() {
  if (auto* rb = getComponent<plat::Rigidbody>()) return rb;
  return gameObject().addComponent<plat::Rigidbody>();
}

void CubeWithScrews::makeMeshColliderConvex() {
  if (auto* mc = getComponent<plat::MeshCollider>()) mc->setConvex(true);
}

// Releases the block to the simulation before detaching it, so both impulses use the direction it
// faces within the model.
void CubeWithScrews::drop() {
  RemoveHingeIfExists();
  plat::Rigidbody* rb = bodyOrNew();
  makeMeshColliderConvex();
  rb->setIsKinematic(false);
  rb->addForce(transform().forward() * kDropForwardImpulse, plat::ForceMode::Impulse);
  rb->addForce(transform().up() * kDropUpImpulse, plat::ForceMode::Impulse);
  // Colliders are switched off and the block hidden only when a ColorChoseHandler exists;
  // otherwise the dropped block stays active.
  if (ColorChoseHandler::Instance) startRoutine(DisableColliders());
  // The block leaves the model: it no longer turns with it, and the model turns about its new centre.
  Vantorel::DragRotate* rotator = getComponentInParent<Vantorel::DragRotate>();
  transform().setParent(nullptr, true);
  if (rotator) rotator->RepositionCentralPivot(nullptr);
}

void CubeWithScrews::AttachHingeToLastScrew(int screwIndex) {
  // Leaves before the body is touched, so a block that may not swing keeps its current physics
  // state.
  if (!canSwing) return;
  if (screwIndex < 0 || static_cast<size_t>(screwIndex) >= transform().childCount()) {
    plat::Log::error("CubeWithScrews '", name(), "': no child ", screwIndex, " to hang on (",
                     transform().childCount(), " children)");
    return;
  }
  plat::Rigidbody* rb = bodyOrNew();
  rb->setIsKinematic(false);
  rb->setMass(kSwingMass);
  rb->setAngularDrag(kSwingAngularDrag);
  // A repeated call refreshes mass and damping above, but gives no second hinge and no second
  // push.
  if (getComponent<plat::HingeJoint>()) return;  // already hanging: keep the existing hinge

  auto* hinge = gameObject().addComponent<plat::HingeJoint>();
  plat::Transform* pivot = transform().child(static_cast<size_t>(screwIndex));
  if (plat::Transform* parent = transform().parent()) {
    plat::Rigidbody* other = parent->gameObject().getComponent<plat::Rigidbody>();
    // The hinge needs a body on the parent to hold on to. One added here is kinematic so that
    // gravity and the swinging block cannot move the model; a body already present is used with
    // its own settings.
    if (!other) {
      other = parent->gameObject().addComponent<plat::Rigidbody>();
      other->setIsKinematic(true);
    }
    hinge->setConnectedBody(other);
  }
  // The hinge takes its axis and anchor in the block's local space, so the spot's world up
  // direction and position are converted first. The block then turns about the screw's own shaft.
  const plat::Vec3 axis = transform().inverseTransformDirection(pivot->up());
  hinge->setAnchor(transform().inverseTransformPoint(pivot->position()));
  hinge->setAxis(axis);
  hinge->setUseSpring(false);
  plat::JointLimits limits;
  limits.min = -180;
  limits.max = 180;
  hinge->setLimits(limits);
  hinge->setUseLimits(true);
  // A first push so the block starts to swing (the spring values are kept for content; the spring is off).
  rb->setAngularVelocity(axis * kSwingPush);
  plat::JointSpring spring;
  spring.spring = 10;
  spring.damper = 0.1f;
  spring.targetPosition = 0;
  hinge->setSpring(spring);
  makeMeshColliderConvex();
}

// The block's own hinge takes priority, and the compound root is looked at only when the block has
// none, so one call removes at most one hinge.
void CubeWithScrews::RemoveHingeIfExists() {
  plat::Runtime& rt = gameObject().runtime();
  if (auto* hinge = getComponent<plat::HingeJoint>()) {
    rt.destroy(hinge);
    return;
  }
  if (compoundParent) {
    if (auto* hinge = compoundParent->getComponent<plat::HingeJoint>()) rt.destroy(hinge);
  }
}

plat::Routine CubeWithScrews::DisableColliders() {
  // The two waits add up: the collider goes at 1 s and the object is hidden at 3 s, which leaves 2
  // s of falling through whatever is below.
  co_await plat::wait(1);
  if (auto* c = getComponent<plat::Collider>()) c->setEnabled(false);
  co_await plat::wait(2);
  gameObject().setActive(false);
}

plat::Routine CubeWithScrews::DisableColliderAfterDelay(float delay) {
  co_await plat::wait(delay);
  if (auto* mc = getComponent<plat::MeshCollider>()) mc->setEnabled(false);
}

// Inserts a new root between the block and its former parent. The root copies the block's pose
// before the block moves under it, so zeroing the local pose afterwards does not shift the block.
void CubeWithScrews::SetupCompoundMesh() {
  plat::Runtime& rt = gameObject().runtime();
  plat::GameObject* root = rt.createObject("CompoundCollider_Root", transform().parent());
  root->transform().setPosition(transform().position());
  root->transform().setRotation(transform().rotation());
  transform().setParent(&root->transform(), true);
  transform().setLocalPosition(plat::Vec3());
  transform().setLocalRotation(plat::Quat::identity());

  auto* rb = root->addComponent<plat::Rigidbody>();
  rb->setIsKinematic(false);
  rb->setUseGravity(true);
  auto* box = root->addComponent<plat::BoxCollider>();
  if (auto* r = getComponent<plat::MeshRenderer>()) {
    // Extents are half sizes, hence the doubling: extents of (1, 2, 0.5) give a box of (2, 4, 1).
    const plat::Bounds b = r->bounds();
    box->setCenter(root->transform().inverseTransformPoint(b.center));
    box->setSize(b.extents * 2.0f);
  }
  // The box encloses the block's own collider; without this exemption the two would overlap
  // permanently and could push against each other.
  if (auto* own = getComponent<plat::Collider>())
    rt.module<plat::PhysicsWorld>().ignoreCollision(*box, *own, true);
  compoundParent = root;
}

// ---- editing upkeep ------------------------------------------------------------

void CubeWithScrews::onValidate() {
  if (plat::Application::isPlaying()) return;
  const size_t kids = transform().childCount();
  // A changed child count clears every flag instead of keeping the old ones: four flags and five
  // children become five false entries. The colour list, resized next, keeps its surviving
  // entries, so the flags must be set first.
  if (screws.size() != kids) screws.assign(kids, false);
  UpdateStackColorsListCount();
}

void CubeWithScrews::UpdateStackColorsListCount() {
  const size_t target = screws.empty() ? transform().childCount() : screws.size();
  // Growing fills the new tail with Blue and shrinking cuts the tail: five colours for three flags
  // lose indices 3 and 4.
  if (stackColorsListOfScrews.size() < target)
    stackColorsListOfScrews.resize(target, StackColor::Blue);
  else if (stackColorsListOfScrews.size() > target)
    stackColorsListOfScrews.resize(target);
}

void CubeWithScrews::ColorizeScrewsManually() {
  UpdateStackColorsListCount();
  // The smaller count guards against flags and children having drifted apart. Colour indexing
  // stays in range too, since the list was just given the length of screws, and with no flags the
  // loop does not run.
  const size_t n = std::min(screws.size(), transform().childCount());
  for (size_t i = 0; i < n; ++i) {
    if (!screws[i]) continue;
    auto* cm = transform().child(i)->gameObject().getComponentInChildren<Vantorel::ColorManager>(true);
    if (!cm) continue;
    const int index = static_cast<int>(stackColorsListOfScrews[i]);
    // Validation comes before the cast to size_t below, where a negative index would turn into a
    // huge one.
    if (!stackColors || !stackColors->validIndex(index)) {
      plat::Log::error("CubeWithScrews '", name(), "': palette index ", index, " of child ", i,
                       " is outside the palette");
      continue;
    }
    cm->ChangeColorInEditor(stackColors->colors[static_cast<size_t>(index)]);
  }
}

void CubeWithScrews::UpdateScrews() {
  plat::Log::info("UPDATED SCREW BOX");
  const size_t n = std::min(screws.size(), transform().childCount());
  for (size_t i = 0; i < n; ++i) {
    plat::GameObject& spot = transform().child(i)->gameObject();
    spot.setActive(screws[i]);
    if (auto* screw = spot.getComponentInChildren<ScrewForJam>(true)) screw->Checkcolor();
  }
  // Runs after the loop so that each spot has its final active state and its Checkcolor call
  // behind it before the palette colours are applied.
  ColorizeScrewsManually();
  plat::Log::info("Updated Screw");
}
