#pragma once
// StorePage: the game's page in the store: the settings' app-details address
// followed by the application identifier.
#include <string>

class StorePage {
 public:
  /// The store page address of this game.
  static std::string address();
};
