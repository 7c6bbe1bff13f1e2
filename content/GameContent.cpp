#include "content/GameContent.h"

#include "platform/core/Runtime.h"

void GameContent::registerAll(plat::Runtime&) {
  // Scenes and templates are registered here as the game's modes arrive.
}
