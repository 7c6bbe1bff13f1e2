#include "platform/services/AddressOpener.h"

#include "platform/base/Log.h"

namespace plat {

bool AddressOpener::acceptable(const std::string& url) {
  if (url.empty()) {
    Log::error("open address: the address is empty");
    return false;
  }
  if (url.front() == '-') {  // would read as an option of the opening program
    Log::error("open address: '", url, "' starts with '-'");
    return false;
  }
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) {
      Log::error("open address: the address contains control characters");
      return false;
    }
  }
  return true;
}

}  // namespace plat
