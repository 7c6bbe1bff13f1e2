#pragma once
// AddressOpener: opens an address (web page, store page) outside the game.
// Never through a shell: the address is passed as one argument.
#include <string>

namespace plat {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  /// Opens url; false (logged) when it is empty, malformed or could not be handed on.
  virtual bool open(const std::string& url) = 0;
  /// Whether url may be handed to a program: not empty, no control characters, not starting with '-'.
  static bool acceptable(const std::string& url);
};

}  // namespace plat
