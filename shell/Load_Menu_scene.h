#pragma once
// Load_Menu_scene: the intro scene's start-up video. Plays it on the first
// frame and loads "Main_Menu" directly (without the overlay) when it ends. A
// clip that never reports its end (length 0, or a stalled player) leaves the
// intro anyway once its length plus kGraceSeconds of real time have passed.
#include "platform/core/Behaviour.h"

namespace plat {
class VideoPlayer;
}

class Load_Menu_scene : public plat::Behaviour {
  PLAT_COMPONENT(Load_Menu_scene, plat::Behaviour)

 public:
  static constexpr float kGraceSeconds = 3.0f;  ///< real seconds past the clip's length before leaving anyway

  plat::Ref<plat::VideoPlayer> videoplayer;     ///< the start-up video

  void start() override;
  /// The video ended (or the intro is skipped): loads "Main_Menu" once.
  void OnVideoFinished(plat::VideoPlayer* vp);
  bool finished() const { return finished_; }

  static void registerOps(plat::OpTable<Load_Menu_scene>& t);

 private:
  plat::Routine Timeout(float seconds);
  bool finished_ = false;
};
