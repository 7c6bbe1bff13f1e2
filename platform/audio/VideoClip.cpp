/*
 * Builds video clips whose length is never negative.
 */
#include "platform/audio/VideoClip.h"

#include "platform/base/Log.h"

namespace plat {

VideoClip::VideoClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {
  // Written as a negation so that NaN, for which the comparison is false, is replaced as well.
  if (!(length_ >= 0)) {
    Log::error("video clip '", name_, "': bad length ", lengthSeconds, ", using 0");
    length_ = 0;
  }
}

std::shared_ptr<VideoClip> VideoClip::create(std::string name, float lengthSeconds) {
  return std::make_shared<VideoClip>(std::move(name), lengthSeconds);
}

}  // namespace plat
