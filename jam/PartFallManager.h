#pragma once
// PartFallManager: a model part held by its screws. It stays kinematic while
// screws hold it, hops a little each time one is removed, and falls once the
// last one is gone.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace plat {
class Rigidbody;
}

class PartFallManager : public plat::Behaviour {
  PLAT_COMPONENT(PartFallManager, plat::Behaviour)

 public:
  static constexpr float kFloatSeconds = 0.3f;  ///< duration of the hop after a removed screw

  int screwsTotal = 0;                ///< screws on the part at its first frame
  int screwsRemoved = 0;              ///< screws removed so far
  plat::Ref<plat::Rigidbody> rb;      ///< the part's rigid body
  plat::Vec3 startPosition;           ///< position at the first frame (kept for content)
  bool isFloating = false;            ///< a hop runs

  void start() override;
  /// One screw fewer: the part falls when none is left, else it hops unless a hop runs.
  void ScrewRemoved();

  static void registerOps(plat::OpTable<PartFallManager>& t);

 private:
  plat::Routine floatUp();
};
