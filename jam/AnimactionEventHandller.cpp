/*
 * Passes the call registered as "RevileReward" on to the current GifBoxHandler, or logs a warning
 * when there is none.
 */
#include "jam/AnimactionEventHandller.h"

#include "jam/GifBoxHandler.h"
#include "platform/base/Log.h"

void AnimactionEventHandller::registerOps(plat::OpTable<AnimactionEventHandller>& t) {
  t.add("RevileReward", &AnimactionEventHandller::RevileReward);
}

void AnimactionEventHandller::RevileReward() {
  if (GifBoxHandler::Instance) GifBoxHandler::Instance->RevealReward();
  else plat::Log::warning("AnimactionEventHandller: no gift box to reveal a reward in");
}
