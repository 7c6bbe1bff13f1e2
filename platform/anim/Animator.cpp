/*
 * Runs a table of clip-playing states switched by bool parameters. Enabling registers with the
 * animation module, resets the parameters and enters the default state; from then on the module
 * calls advance each frame. A step picks at most one transition, moves the current state's time,
 * applies the pose and only then sends the crossed events. States are found by name but held by
 * index, with -1 for none, so states_ must keep its order.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationModule.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

// States are rebuilt from name and clip so that playback progress is not copied. Their order is
// kept, which keeps default_ valid, and current_ stays -1 until the copy enters a state.
Animator::Animator(const Animator& o)
    : Behaviour(o), params_(o.params_), transitions_(o.transitions_), default_(o.default_), speed_(o.speed_) {
  for (const AnimationState& s : o.states_) states_.emplace_back(s.name(), s.clip());
  for (Param& p : params_) p.value = p.defaultValue;
}

void Animator::addState(const std::string& name, std::shared_ptr<AnimationClip> clip) {
  if (!clip || name.empty() || stateIndex(name) >= 0) {
    Log::error("Animator on '", this->name(), "': state '", name, "' refused (no clip, no name or a taken name)");
    return;
  }
  states_.emplace_back(name, std::move(clip));
  if (default_ < 0) default_ = 0;
}

void Animator::setDefaultState(const std::string& name) {
  const int i = stateIndex(name);
  if (i < 0) {
    Log::error("Animator on '", this->name(), "': no state '", name, "'");
    return;
  }
  // The current state is not interrupted; the new default counts when the animator is next
  // enabled, or at the next advance if no state is current.
  default_ = i;
}

bool Animator::hasState(const std::string& name) const { return stateIndex(name) >= 0; }

std::vector<std::shared_ptr<AnimationClip>> Animator::clips() const {
  std::vector<std::shared_ptr<AnimationClip>> out;
  for (const AnimationState& st : states_) out.push_back(st.clip());
  return out;
}

void Animator::addBool(const std::string& name, bool defaultValue) {
  for (Param& p : params_)
    if (p.name == name) {
      p.value = p.defaultValue = defaultValue;
      return;
    }
  params_.push_back({name, defaultValue, defaultValue});
}

bool Animator::hasParameter(const std::string& name) const { return param(name) != nullptr; }

void Animator::setBool(const std::string& name, bool value) {
  // Reuses the const lookup; the cast is legal because this method is not const and params_ is its
  // own member.
  Param* p = const_cast<Param*>(param(name));
  if (!p) {
    Log::error("Animator on '", this->name(), "': parameter '", name, "' does not exist");
    return;
  }
  p->value = value;
}

bool Animator::getBool(const std::string& name) const {
  const Param* p = param(name);
  if (!p) {
    Log::error("Animator on '", this->name(), "': parameter '", name, "' does not exist");
    return false;
  }
  return p->value;
}

// Both states and the parameter must exist before the call. Transitions are tried in the order
// they were added, and the first match wins.
void Animator::addTransition(const std::string& from, const std::string& to, const std::string& parameter, bool value) {
  if ((!from.empty() && stateIndex(from) < 0) || stateIndex(to) < 0 || !param(parameter)) {
    Log::error("Animator on '", this->name(), "': transition ", from.empty() ? "(any)" : from, " -> ", to, " on '",
               parameter, "' refused (unknown state or parameter)");
    return;
  }
  transitions_.push_back({from, to, parameter, value});
}

void Animator::play(const std::string& stateName) {
  const int i = stateIndex(stateName);
  if (i < 0) {
    Log::error("Animator on '", this->name(), "': no state '", stateName, "' to play");
    return;
  }
  enter(i);
}

std::string Animator::currentState() const {
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].name() : std::string();
}

bool Animator::isInState(const std::string& name) const { return current_ >= 0 && currentState() == name; }

float Animator::stateTime() const { return current_ >= 0 ? states_[static_cast<size_t>(current_)].time() : 0.0f; }

float Animator::normalizedTime() const {
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].normalizedTime() : 0.0f;
}

void Animator::setSpeed(float s) {
  if (s < 0) {
    Log::error("Animator on '", name(), "': negative speed ", s, " refused");
    return;
  }
  speed_ = s;
}

void Animator::advance(float dt) {
  // Covers an animator that had no states when it was enabled and was given some later.
  if (current_ < 0 && default_ >= 0) enter(default_);
  if (current_ < 0) return;
  const std::string cur = currentState();
  for (const Transition& t : transitions_) {
    // Skipping transitions into the current state stops an any-state transition from restarting
    // its target every frame while the parameter keeps its value.
    if ((!t.from.empty() && t.from != cur) || t.to == cur) continue;
    const Param* p = param(t.parameter);
    if (p && p->value == t.value) {
      enter(stateIndex(t.to));
      break;
    }
  }
  // Looked up after the transitions, which may have changed current_.
  AnimationState& s = states_[static_cast<size_t>(current_)];
  // A state stays in its end pose once its clip is over, so a finished once clip holds it.
  if (!s.playing()) return;
  std::vector<AnimationEvent> fired;
  const bool ended = s.advance(dt * speed_, gameObject().runtime().time().frameCount, fired);
  // The clip and pose time are taken before any event is sent, because an event's operation may
  // switch states or destroy this animator.
  std::shared_ptr<AnimationClip> clip = s.clip();
  const float at = s.poseTime();
  // Ending rewound the state to 0; this puts the time back at the end, so a finished 2 second clip
  // reports stateTime 2 and normalizedTime 1.
  if (ended) s.setTime(clip->length());
  Ref<GameObject> go(gameObject());
  clip->samplePose(*go, at);
  for (const AnimationEvent& e : fired) {
    // An event may destroy or deactivate the object; the remaining events are then dropped.
    if (!go || !go->activeInHierarchy()) break;
    AnimationModule::sendEvent(*go, clip->name(), e);
  }
}

void Animator::onEnable() {
  gameObject().runtime().module<AnimationModule>().add(*this);
  for (Param& p : params_) p.value = p.defaultValue;
  // Forgets the state from before the disable; enter then starts the default one from time 0.
  current_ = -1;
  if (default_ >= 0) enter(default_);
}

void Animator::onDisable() {
  if (AnimationModule* m = gameObject().runtime().findModule<AnimationModule>()) m->remove(*this);
}

int Animator::stateIndex(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name() == name) return static_cast<int>(i);
  return -1;
}

// The pointer goes into params_, so it must not be kept across an addBool that may grow the
// vector.
const Animator::Param* Animator::param(const std::string& name) const {
  for (const Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

// The index must be valid. Entering the current state again halts it and restarts it from 0.
// Recording the frame count makes the first advance in this frame add no time, so the pose at 0 is
// shown.
void Animator::enter(int index) {
  if (current_ >= 0) states_[static_cast<size_t>(current_)].halt();
  current_ = index;
  states_[static_cast<size_t>(index)].start(gameObject().runtime().time().frameCount);
}

void Animator::registerOps(OpTable<Animator>& t) {
  // Lets a clip event named "Play" change the state.
  t.add("Play", &Animator::play);
}

}  // namespace plat
