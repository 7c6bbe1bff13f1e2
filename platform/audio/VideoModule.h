#pragma once
// VideoModule: moves every enabled video player on by the frame's real
// (unscaled) time at the start of each frame, in the order they were enabled.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RuntimeModule.h"

namespace plat {

class VideoPlayer;

class VideoModule : public RuntimeModule {
 public:
  explicit VideoModule(Runtime& rt);
  void frameBegin() override;

  void add(VideoPlayer& p);      ///< an enabled player (its onEnable)
  void remove(VideoPlayer& p);   ///< a disabled or destroyed player

 private:
  std::vector<Ref<VideoPlayer>> players_;
};

}  // namespace plat
