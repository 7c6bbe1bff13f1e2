#pragma once
// RuntimePrefabCreator: the settings of the editor-side saver of level
// templates. It does nothing in the game.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

namespace Vantorel {

class RuntimePrefabCreator : public plat::Behaviour {
  PLAT_COMPONENT(RuntimePrefabCreator, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> objectToSave;         ///< the object saved as a template
  std::string path;                                 ///< where the editor saves it
  bool addCheckForMoreTargetPositions = false;      ///< add a board-full check to the saved template
  std::string prefabName;                           ///< the saved template's name
  std::string defaultPrefabName = "#1_NewLevelPrefab";
};

}  // namespace Vantorel
