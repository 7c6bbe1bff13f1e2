#pragma once
// FirebaseInit: the analytics facade of the game. On its first frame it asks
// the cloud library to check its dependencies and, when they are available,
// sends "app_open" from the thread the check completes on (touching no game
// state). Offers the level and share events the game sends.
#include <memory>

#include "platform/core/Behaviour.h"

namespace plat {
class AnalyticsService;
}

class FirebaseInit : public plat::Behaviour {
  PLAT_COMPONENT(FirebaseInit, plat::Behaviour)

 public:
  static inline plat::Ref<FirebaseInit> instance;
  void awake() override;        ///< first copy only: `instance`; a later copy removes itself
  void start() override;        ///< the dependency check, then "app_open" when available
  void AppOpenAnalytics();      ///< "app_open" without parameters
  void LevelStart(int level);   ///< "level_start" with "level"
  void LvelUp(int level);       ///< "level_up" with "level"
  void ShareAnalytics();        ///< "share" with "Nativeshare" = "Share"
  void ShareScoreAnalytics();   ///< "share" with "LbScore" = "FBShare"

 private:
  static void sendAppOpen(plat::AnalyticsService& analytics);  // any thread
  bool duplicate_ = false;  // a later copy: does nothing and removes itself
};
