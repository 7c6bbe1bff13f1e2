#include "content/GameContent.h"

#include "platform/core/Runtime.h"

namespace {
bool g_verbose = false;
}

void GameContent::registerAll(plat::Runtime&) {
  // Scenes and templates are registered here as the game's modes arrive.
}

void GameContent::setVerbose(bool on) { g_verbose = on; }
bool GameContent::verbose() { return g_verbose; }
