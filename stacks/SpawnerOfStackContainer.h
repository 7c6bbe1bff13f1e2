#pragma once
// SpawnerOfStackContainer: holds at most one stack container (child 0). It
// creates a container from its random or listed-colour template, optionally
// with a fixed piece count and colour for the new stack, plays the spawn
// animations and offers the level creator's value handlers.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace plat {
class AnimationClip;
class Dropdown;
class Slider;
}  // namespace plat

namespace Vantorel {

class SpawnerOfStackContainer : public plat::Behaviour {
  PLAT_COMPONENT(SpawnerOfStackContainer, plat::Behaviour)

 public:
  bool spawn = false;                       ///< request: replace the container in the next frame
  bool isSpawningRandomContainer = true;
  plat::Ref<plat::GameObject> stackContainerManual;  ///< template with StackContainer
  plat::Ref<plat::GameObject> stackContainerRandom;  ///< template with StackContainerRandomSpawn (or a pie)
  std::string spawnAnimationName;
  std::vector<std::shared_ptr<plat::AnimationClip>> chooseableAnimations;
  bool canOverwriteValuesByUI = true;
  plat::Event<> OnOverwriteValue;
  std::vector<plat::Ref<plat::GameObject>> stackTypes;

  void update() override;
  void DeleteCurrentContainer();            ///< removes child 0 at once
  /// A new container; a non-zero count fixes the piece count of its first spawn.
  plat::GameObject* SpawnContainer(int countOfFixedSpawns);
  /// As above, and the first spawn is painted in chooseColor.
  plat::GameObject* SpawnContainer(int countOfFixedSpawns, const plat::Color& chooseColor);
  void AddSpawnAnim(plat::GameObject* tempContainer);
  void SpawnStackPieces();
  void ColorizeChildrenStack();

  void OverwriteValue_HorizontalDistance(plat::Slider* slider);
  void OverwriteValue_PiecesDistance(plat::Slider* slider);
  void OverwriteValue_SpawnDirection_X(plat::Slider* slider);
  void OverwriteValue_SpawnDirection_Y(plat::Slider* slider);
  void OverwriteValue_SpawnDirection_Z(plat::Slider* slider);
  void OverwriteValue_CountOfPieces_Min(plat::Slider* slider);
  void OverwriteValue_CountOfPieces_Max(plat::Slider* slider);
  void OverwriteValue_MaxDifferentColorsInStack(plat::Slider* slider);
  void OverwriteValue_MinColorsNextToEachOther(plat::Slider* slider);
  void OverwriteValue_StackType(plat::Dropdown* dropdown);

  static void registerOps(plat::OpTable<SpawnerOfStackContainer>& t);

 private:
  plat::GameObject* spawnContainer(int count, const plat::Color* color);
};

}  // namespace Vantorel
