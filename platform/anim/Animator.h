#pragma once
// Animator: a small state table. Each state plays one clip; transitions move
// to another state when a bool parameter has a given value. Transitions are
// checked in the animation phase before the current state's clip advances
// (scaled time); a state entered there starts at time 0 in that frame. Enabling
// the animator puts it back in its default state with default parameters.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Behaviour.h"

namespace plat {

class Animator : public Behaviour {
  PLAT_COMPONENT(Animator, Behaviour)

 public:
  Animator() = default;
  Animator(const Animator& o);  ///< copies states, parameters and transitions; the copy starts in its default state

  /// Adds a state playing a clip (a null clip or a taken name is refused with a log); the first is the default.
  void addState(const std::string& name, std::shared_ptr<AnimationClip> clip);
  void setDefaultState(const std::string& name);      ///< unknown names are logged
  bool hasState(const std::string& name) const;
  std::vector<std::shared_ptr<AnimationClip>> clips() const;  ///< the clip of every state, in order
  /// Declares a bool parameter with its default value.
  void addBool(const std::string& name, bool defaultValue = false);
  bool hasParameter(const std::string& name) const;
  void setBool(const std::string& name, bool value);  ///< unknown parameters are logged
  bool getBool(const std::string& name) const;        ///< false (with a log) for unknown parameters
  /// Moves from state `from` ("" = from any other state) to `to` when `parameter` equals `value`.
  void addTransition(const std::string& from, const std::string& to, const std::string& parameter, bool value = true);

  /// Enters a state now, from time 0 (unknown names are logged).
  void play(const std::string& stateName);
  std::string currentState() const;                   ///< "" when there are no states
  bool isInState(const std::string& name) const;
  float stateTime() const;                            ///< seconds into the current state's clip
  float normalizedTime() const;                       ///< stateTime / clip length
  float speed() const { return speed_; }              ///< multiplier of every state, default 1
  void setSpeed(float s);                             ///< negative speeds are refused with a log

  /// One step of the animation phase (called by the animation module).
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

  static void registerOps(OpTable<Animator>& t);

 private:
  struct Param {
    std::string name;
    bool value;
    bool defaultValue;
  };
  struct Transition {
    std::string from, to, parameter;
    bool value;
  };
  int stateIndex(const std::string& name) const;
  const Param* param(const std::string& name) const;
  void enter(int index);

  std::vector<AnimationState> states_;
  std::vector<Param> params_;
  std::vector<Transition> transitions_;
  int default_ = -1;
  int current_ = -1;
  float speed_ = 1;
};

}  // namespace plat
