#pragma once
// VideoClip: a named video asset. Headless runs only need its length; a clip
// of length 0 stands for a stream that never ends.
#include <memory>
#include <string>

namespace plat {

class VideoClip {
 public:
  VideoClip(std::string name, float lengthSeconds);  ///< negative lengths become 0 (with a log)
  static std::shared_ptr<VideoClip> create(std::string name, float lengthSeconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }          ///< seconds; 0 never ends

 private:
  std::string name_;
  float length_;
};

}  // namespace plat
