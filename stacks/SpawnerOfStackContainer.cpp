/*
 * Creates stack containers under this object and passes settings on to them. A container is
 * instantiated here, but its pieces are built later: this code sets the container's own spawn
 * flag, which the container serves in its update. A replacement asked for through this object's
 * spawn flag first removes child 0, so the new container can take that place. The UI handlers
 * write slider values into the random container found below, or into the row above, and then
 * either raise OnOverwriteValue, recolour the stack or request a new container.
 */
#include "stacks/SpawnerOfStackContainer.h"

#include "framework/PositionAnimation.h"
#include "framework/RotationAnimation.h"
#include "framework/SpaceChildrenEvenly.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "stacks/StackContainer.h"
#include "stacks/StackContainerRandomSpawn.h"

namespace Vantorel {

void SpawnerOfStackContainer::registerOps(plat::OpTable<SpawnerOfStackContainer>& t) {
  t.add("DeleteCurrentContainer", &SpawnerOfStackContainer::DeleteCurrentContainer);
  t.add("SpawnStackPieces", &SpawnerOfStackContainer::SpawnStackPieces);
  t.add("ColorizeChildrenStack", &SpawnerOfStackContainer::ColorizeChildrenStack);
  t.add("OverwriteValue_HorizontalDistance", &SpawnerOfStackContainer::OverwriteValue_HorizontalDistance);
  t.add("OverwriteValue_PiecesDistance", &SpawnerOfStackContainer::OverwriteValue_PiecesDistance);
  t.add("OverwriteValue_SpawnDirection_X", &SpawnerOfStackContainer::OverwriteValue_SpawnDirection_X);
  t.add("OverwriteValue_SpawnDirection_Y", &SpawnerOfStackContainer::OverwriteValue_SpawnDirection_Y);
  t.add("OverwriteValue_SpawnDirection_Z", &SpawnerOfStackContainer::OverwriteValue_SpawnDirection_Z);
  t.add("OverwriteValue_CountOfPieces_Min", &SpawnerOfStackContainer::OverwriteValue_CountOfPieces_Min);
  t.add("OverwriteValue_CountOfPieces_Max", &SpawnerOfStackContainer::OverwriteValue_CountOfPieces_Max);
  t.add("OverwriteValue_MaxDifferentColorsInStack", &SpawnerOfStackContainer::OverwriteValue_MaxDifferentColorsInStack);
  t.add("OverwriteValue_MinColorsNextToEachOther", &SpawnerOfStackContainer::OverwriteValue_MinColorsNextToEachOther);
  t.add("OverwriteValue_StackType", &SpawnerOfStackContainer::OverwriteValue_StackType);
}

// The flag is cleared before the work, so several requests made before one update give a single
// replacement. A count of 0 leaves the new container with the piece count from its template.
void SpawnerOfStackContainer::update() {
  if (!spawn) return;
  spawn = false;
  DeleteCurrentContainer();
  SpawnContainer(0);
}

// Immediate destruction matters to update, which adds the replacement right afterwards: a
// container still waiting to be destroyed would keep the place of child 0. With no child this does
// nothing.
void SpawnerOfStackContainer::DeleteCurrentContainer() {
  if (transform().childCount() > 0) gameObject().runtime().destroyImmediate(&transform().child(0)->gameObject());
}

plat::GameObject* SpawnerOfStackContainer::SpawnContainer(int count) { return spawnContainer(count, nullptr); }

plat::GameObject* SpawnerOfStackContainer::SpawnContainer(int count, const plat::Color& chooseColor) {
  return spawnContainer(count, &chooseColor);
}

// Shared body of both overloads; a null color means no colour was asked for. It adds a container
// without removing an earlier one, so a caller that wants just one calls DeleteCurrentContainer
// first. Returns null when the chosen template is unset or instantiation fails.
plat::GameObject* SpawnerOfStackContainer::spawnContainer(int count, const plat::Color* color) {
  const plat::Ref<plat::GameObject>& tmpl = isSpawningRandomContainer ? stackContainerRandom : stackContainerManual;
  if (!tmpl) {
    plat::Log::warning("SpawnerOfStackContainer on '", name(), "': no container template");
    return nullptr;
  }
  plat::GameObject* container = gameObject().runtime().instantiate(*tmpl, &transform());
  if (!container) return nullptr;
  if (isSpawningRandomContainer) {
    // A random template without this component is still instantiated and returned, only with no
    // count, colour or spawn request passed to it.
    if (auto* random = container->getComponent<StackContainerRandomSpawn>()) {
      // The colour travels with a fixed count: with count 0 neither is applied and the container
      // draws both itself.
      if (count != 0) {
        random->SetFixedSpawnCountOnce(count);
        if (color) random->SetFixedSpawnColorOnce(*color);
      }
      // Set after the fixed values, which last 2 seconds; the container reads them when its update
      // serves this flag.
      random->spawn = true;
    }
  } else if (auto* listed = container->getComponent<StackContainer>()) {
    if (count != 0) listed->SetFixedSpawnCountOnce(count);
    listed->spawn = true;
  }
  return container;
}

// Takes one of two paths. With no child under the spawner, tempContainer itself plays the clip
// named spawnAnimationName. Otherwise the animation components already on child 0 are triggered
// and tempContainer is left untouched.
void SpawnerOfStackContainer::AddSpawnAnim(plat::GameObject* tempContainer) {
  if (!tempContainer) return;
  if (transform().childCount() == 0) {
    for (const auto& clip : chooseableAnimations)
      if (clip && clip->name() == spawnAnimationName) {
        auto* anim = tempContainer->getComponent<plat::Animation>();
        // Added on demand, so a container template needs no Animation component of its own.
        if (!anim) anim = tempContainer->addComponent<plat::Animation>();
        anim->addClip(clip, spawnAnimationName);
        anim->play(spawnAnimationName);
        return;
      }
    plat::Log::info("SpawnerOfStackContainer: no clip named '", spawnAnimationName, "'");
    return;
  }
  plat::GameObject& first = transform().child(0)->gameObject();
  // RotationAnimation is triggered just for the Shake type, while a PositionAnimation plays
  // whatever it has selected.
  if (auto* shake = first.getComponent<RotationAnimation>())
    if (shake->animationType == RotationAnimation::RotationAnimationType::Shake) shake->Shake();
  if (auto* nod = first.getComponent<PositionAnimation>()) nod->PlaySelectedAnimation();
}

// Only raises the request; the pieces are rebuilt when the container's update serves it.
void SpawnerOfStackContainer::SpawnStackPieces() {
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true)) random->spawn = true;
}

// Unlike SpawnStackPieces this acts at once, repainting the existing pieces and keeping their
// number.
void SpawnerOfStackContainer::ColorizeChildrenStack() {
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true)) random->ColorizeStack();
}

namespace {
float sliderValue(const plat::Slider* s) { return s ? s->value() : 0.0f; }
}  // namespace

// Acts on the row above the spawner, so its other children are spaced anew as well. The slider
// sets x, while y and z of the distance become 0. The event is raised even when no row is found.
void SpawnerOfStackContainer::OverwriteValue_HorizontalDistance(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* row = getComponentInParent<SpaceChildrenEvenly>()) {
    row->distance = {sliderValue(slider), 0, 0};
    row->OrderChildren();
  }
  OnOverwriteValue.invoke();
}

// Existing pieces stay where they are: the spacing is read when pieces are next spawned. The same
// holds for the direction and count handlers below.
void SpawnerOfStackContainer::OverwriteValue_PiecesDistance(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true))
    random->distanceOfStackedObjects = sliderValue(slider);
  OnOverwriteValue.invoke();
}

// The direction is not normalised, so its length scales the spacing: a direction of (0, 2, 0) with
// a distance of 0.104 sets pieces 0.208 apart.
void SpawnerOfStackContainer::OverwriteValue_SpawnDirection_X(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true)) random->spawnDirection.x = sliderValue(slider);
  OnOverwriteValue.invoke();
}

void SpawnerOfStackContainer::OverwriteValue_SpawnDirection_Y(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true)) random->spawnDirection.y = sliderValue(slider);
  OnOverwriteValue.invoke();
}

void SpawnerOfStackContainer::OverwriteValue_SpawnDirection_Z(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true)) random->spawnDirection.z = sliderValue(slider);
  OnOverwriteValue.invoke();
}

void SpawnerOfStackContainer::OverwriteValue_CountOfPieces_Min(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true))
    random->countOfStackToSpawnMin = plat::mathf::roundToInt(sliderValue(slider));
  OnOverwriteValue.invoke();
}

void SpawnerOfStackContainer::OverwriteValue_CountOfPieces_Max(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true))
    random->countOfStackToSpawnMax = plat::mathf::roundToInt(sliderValue(slider));
  OnOverwriteValue.invoke();
}

// Recolours directly instead of raising OnOverwriteValue. Without a fixed colour, each call draws
// the runs anew, so the stack can change even if the value did not.
void SpawnerOfStackContainer::OverwriteValue_MaxDifferentColorsInStack(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true)) {
    random->maxDifferentColorsInStack = plat::mathf::roundToInt(sliderValue(slider));
    random->ColorizeStack();
  }
}

void SpawnerOfStackContainer::OverwriteValue_MinColorsNextToEachOther(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  if (auto* random = getComponentInChildren<StackContainerRandomSpawn>(true)) {
    // Must be written before ColorizeStack, which reads it as the shortest run length.
    random->minConsequentColorsAboveEachOther = plat::mathf::roundToInt(sliderValue(slider));
    random->ColorizeStack();
  }
}

void SpawnerOfStackContainer::OverwriteValue_StackType(plat::Dropdown* dropdown) {
  if (!canOverwriteValuesByUI || !dropdown) return;
  const int i = dropdown->value();
  // The sign is tested before the cast, as a negative index would turn into a huge size_t. With 3
  // types, 0 to 2 pass.
  if (i < 0 || static_cast<size_t>(i) >= stackTypes.size()) {
    plat::Log::error("SpawnerOfStackContainer on '", name(), "': no stack type ", i);
    return;
  }
  stackContainerRandom = stackTypes[static_cast<size_t>(i)];
  // The swap is left to update, which deletes the old container and spawns from the template just
  // chosen if isSpawningRandomContainer is set.
  spawn = true;
}

}  // namespace Vantorel
