/*
 * Sums frame costs until the frames' own times add up to the period, then formats one line and
 * starts the sums again.
 */
#include "platform/desktop/FrameTimeLog.h"

#include <algorithm>
#include <cstdio>

namespace plat {

bool FrameTimeLog::add(double frameMs, double drawMs, int drawCalls, int width, int height, std::string& line) {
  sumMs_ += frameMs;
  drawMs_ += drawMs;
  maxMs_ = std::max(maxMs_, frameMs);
  ++count_;
  ++total_;
  // With a period of 1, frames of 16 ms report on the 63rd, at 1008 ms.
  if (sumMs_ < period_ * 1000.0) return false;
  char buf[200];
  std::snprintf(buf, sizeof buf, "frames %ld: %d in %.2f s, avg %.2f ms (drawing %.2f ms), max %.2f ms, %d draw calls, %dx%d",
                total_, count_, sumMs_ / 1000.0, sumMs_ / count_, drawMs_ / count_, maxMs_, drawCalls, width, height);
  line = buf;
  sumMs_ = drawMs_ = maxMs_ = 0;
  count_ = 0;
  return true;
}

}  // namespace plat
