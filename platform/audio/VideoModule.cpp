/*
 * Advances the registered players once per frame; add() ignores duplicates, and remove() also
 * clears refs that have gone null.
 */
#include "platform/audio/VideoModule.h"

#include <algorithm>

#include "platform/audio/VideoPlayer.h"
#include "platform/core/Runtime.h"

namespace plat {

VideoModule::VideoModule(Runtime& rt) : RuntimeModule(rt) {}

void VideoModule::frameBegin() {
  const float dt = runtime().time().unscaledDeltaTime;
  // A listener run by advance() may enable, disable or destroy players, so the loop walks a copy
  // and checks each ref just before use.
  const std::vector<Ref<VideoPlayer>> list = players_;
  for (const Ref<VideoPlayer>& r : list)
    if (VideoPlayer* p = r.get()) runtime().safeCall(*p, "video", [&] { p->advance(dt); });
}

void VideoModule::add(VideoPlayer& p) {
  for (const Ref<VideoPlayer>& r : players_)
    if (r.get() == &p) return;
  players_.emplace_back(p);
}

void VideoModule::remove(VideoPlayer& p) {
  players_.erase(std::remove_if(players_.begin(), players_.end(),
                                [&](const Ref<VideoPlayer>& r) { return r.get() == &p || !r; }),
                 players_.end());
}

}  // namespace plat
