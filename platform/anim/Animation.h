#pragma once
// Animation: plays named clips on its object. One clip plays at a time
// (playing another stops the rest); it advances on scaled time in the
// animation phase of the frame while the component is active and enabled,
// applies its pose and calls the operations of the events it crosses.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Behaviour.h"

namespace plat {

class Animation : public Behaviour {
  PLAT_COMPONENT(Animation, Behaviour)

 public:
  Animation() = default;
  Animation(const Animation& o);  ///< copies the clips and settings; nothing plays in the copy

  /// The default clip (played by play() and, with playAutomatically, when enabled); also added under its name.
  const std::shared_ptr<AnimationClip>& clip() const { return defaultClip_; }
  void setClip(std::shared_ptr<AnimationClip> clip);
  /// Default true: the default clip plays when the component is enabled (or, when the clip is set
  /// after that, at the next animation step unless another clip plays by then).
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool on) { playAutomatically_ = on; }

  /// Adds a clip under a name (replacing a clip of that name); a null clip or empty name is refused with a log.
  void addClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  void removeClip(const std::string& name);                  ///< unknown names are logged
  int clipCount() const { return static_cast<int>(states_.size()); }
  std::shared_ptr<AnimationClip> getClip(const std::string& name) const;  ///< null when unknown
  std::vector<std::shared_ptr<AnimationClip>> clips() const;             ///< every clip added, in order
  AnimationState* state(const std::string& name);           ///< null (with a log) when unknown; valid this frame

  /// Plays the default clip; false (with a log) when there is none.
  bool play();
  /// Plays a clip by name, stopping the others; an already playing clip continues where it is.
  /// False (with a log) for an unknown name or an inactive object.
  bool play(const std::string& name);
  void stop();                                  ///< stops and rewinds every clip (the pose stays)
  void stop(const std::string& name);           ///< stops and rewinds one clip
  void rewind();                                ///< every clip back to time 0, playing or not
  bool isPlaying() const;                       ///< any clip plays
  bool isPlaying(const std::string& name) const;
  /// Applies the pose of a clip at a time and leaves that clip there, without firing events.
  void sample(const std::string& name, float time);
  float time() const;                           ///< time of the playing clip (0 when none)
  std::string currentClipName() const;          ///< name of the playing clip ("" when none)

  /// One step of the animation phase (called by the animation module).
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

  static void registerOps(OpTable<Animation>& t);

 private:
  int indexOf(const std::string& name) const;

  std::vector<AnimationState> states_;
  std::shared_ptr<AnimationClip> defaultClip_;
  std::string defaultName_;
  bool playAutomatically_ = true;
  bool autoPending_ = false;  // enabled before its default clip was set: plays it at the next step
};

}  // namespace plat
