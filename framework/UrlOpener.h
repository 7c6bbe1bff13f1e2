#pragma once
// UrlOpener: a button that opens a configured address.
#include <string>

#include "platform/core/Behaviour.h"

namespace Vantorel {

class UrlOpener : public plat::Behaviour {
  PLAT_COMPONENT(UrlOpener, plat::Behaviour)

 public:
  std::string url;  ///< address to open (configuration)

  void OpenWebsite();  ///< opens url with the platform's opener
  static void registerOps(plat::OpTable<UrlOpener>& t);
};

}  // namespace Vantorel
