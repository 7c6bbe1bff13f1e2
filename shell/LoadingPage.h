#pragma once
// LoadingPage: the persistent loading overlay, the one way to change scene by
// name: a background load, activated once its progress reaches 0.9.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace plat {
class AsyncLoad;
}

class LoadingPage : public plat::Behaviour {
  PLAT_COMPONENT(LoadingPage, plat::Behaviour)

 public:
  static inline plat::Ref<LoadingPage> instance;  ///< the first live overlay
  std::string lastRequestedScene;                 ///< scene of the latest request

  void awake() override;
  void StartLoadingScene(const std::string& name);  ///< loads the scene in the background
  /// Loads through the overlay when one exists, else directly (scenes without the overlay).
  static void Load(const std::string& name);

 private:
  std::shared_ptr<plat::AsyncLoad> load_;
};
