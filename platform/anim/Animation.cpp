/*
 * Keeps a list of named clip states and runs at most one of them at a time. Playing, stopping and
 * sampling find their state through indexOf(). onEnable() registers the component with the
 * animation module, whose steps call advance(): it moves the playing state on, applies the pose
 * and only then sends the events that were crossed. onDisable() unregisters and rewinds, so
 * playing does not resume from the old time.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/AnimationModule.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

// States are rebuilt from name, clip, speed and wrap mode; time and playing are left out, which is
// why the copy starts at rest. autoPending_ keeps its default until the copy is enabled.
Animation::Animation(const Animation& o)
    : Behaviour(o), defaultClip_(o.defaultClip_), defaultName_(o.defaultName_), playAutomatically_(o.playAutomatically_) {
  for (const AnimationState& s : o.states_) {
    states_.emplace_back(s.name(), s.clip());
    states_.back().setSpeed(s.speed());
    states_.back().setWrapMode(s.wrapMode());
  }
}

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
  defaultClip_ = clip;
  defaultName_.clear();
  if (!clip) return;
  defaultName_ = clip->name();
  // A state already under this name is kept with its own clip, and play() will find that one,
  // since it goes by name. A null clip clears the default but leaves the added states alone.
  if (indexOf(defaultName_) < 0) states_.emplace_back(defaultName_, std::move(clip));
}

void Animation::addClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
  if (!clip || name.empty()) {
    Log::error("Animation on '", this->name(), "': addClip needs a clip and a name");
    return;
  }
  const int i = indexOf(name);
  if (i >= 0) {
    // The state is replaced as a whole, so the old one's time, speed and playing do not carry
    // over.
    states_[static_cast<size_t>(i)] = AnimationState(name, std::move(clip));
    return;
  }
  states_.emplace_back(name, std::move(clip));
}

void Animation::removeClip(const std::string& name) {
  const int i = indexOf(name);
  if (i < 0) {
    Log::error("Animation on '", this->name(), "': no clip named '", name, "' to remove");
    return;
  }
  states_.erase(states_.begin() + i);
}

std::shared_ptr<AnimationClip> Animation::getClip(const std::string& name) const {
  const int i = indexOf(name);
  return i < 0 ? nullptr : states_[static_cast<size_t>(i)].clip();
}

std::vector<std::shared_ptr<AnimationClip>> Animation::clips() const {
  std::vector<std::shared_ptr<AnimationClip>> out;
  for (const AnimationState& st : states_) out.push_back(st.clip());
  return out;
}

AnimationState* Animation::state(const std::string& name) {
  const int i = indexOf(name);
  if (i < 0) {
    Log::error("Animation on '", this->name(), "': no clip named '", name, "'");
    return nullptr;
  }
  // Points into the vector: adding or removing a clip can make it dangle, so fetch it again
  // instead of storing it.
  return &states_[static_cast<size_t>(i)];
}

bool Animation::play() {
  if (defaultName_.empty()) {
    Log::error("Animation on '", name(), "': no default clip to play");
    return false;
  }
  return play(defaultName_);
}

bool Animation::play(const std::string& name) {
  const int i = indexOf(name);
  if (i < 0) {
    Log::error("Animation on '", this->name(), "': no clip named '", name, "' to play");
    return false;
  }
  if (!gameObject().activeInHierarchy()) {
    Log::warning("Animation on '", this->name(), "': clip '", name, "' not played, the object is inactive");
    return false;
  }
  // The others are halted only after the name and activity checks, so a refused play leaves the
  // current clip running.
  for (size_t k = 0; k < states_.size(); ++k)
    if (static_cast<int>(k) != i && states_[k].playing()) states_[k].halt();
  AnimationState& s = states_[static_cast<size_t>(i)];
  // To restart a playing clip from the beginning, stop it first.
  if (!s.playing()) s.start(gameObject().runtime().time().frameCount);
  return true;
}

void Animation::stop() {
  for (AnimationState& s : states_) s.halt();
}

void Animation::stop(const std::string& name) {
  const int i = indexOf(name);
  if (i < 0) {
    Log::error("Animation on '", this->name(), "': no clip named '", name, "' to stop");
    return;
  }
  states_[static_cast<size_t>(i)].halt();
}

void Animation::rewind() {
  for (AnimationState& s : states_) s.setTime(0);
}

bool Animation::isPlaying() const {
  for (const AnimationState& s : states_)
    if (s.playing()) return true;
  return false;
}

bool Animation::isPlaying(const std::string& name) const {
  const int i = indexOf(name);
  return i >= 0 && states_[static_cast<size_t>(i)].playing();
}

void Animation::sample(const std::string& name, float time) {
  const int i = indexOf(name);
  if (i < 0) {
    Log::error("Animation on '", this->name(), "': no clip named '", name, "' to sample");
    return;
  }
  AnimationState& s = states_[static_cast<size_t>(i)];
  s.setTime(time);
  // Holding the clip here keeps it alive if applying the pose leads to its state being replaced or
  // removed.
  std::shared_ptr<AnimationClip> clip = s.clip();
  clip->samplePose(gameObject(), s.poseTime());
}

float Animation::time() const {
  for (const AnimationState& s : states_)
    if (s.playing()) return s.time();
  return 0;
}

std::string Animation::currentClipName() const {
  for (const AnimationState& s : states_)
    if (s.playing()) return s.name();
  return {};
}

void Animation::advance(float dt) {
  // Covers a default clip set after enabling. The flag is used up at the first step even if
  // nothing starts, so a clip set later than that has to be played by hand.
  if (autoPending_) {
    autoPending_ = false;
    if (playAutomatically_ && defaultClip_ && !isPlaying()) play();
  }
  AnimationState* cur = nullptr;
  for (AnimationState& s : states_)
    if (s.playing()) {
      cur = &s;
      break;
    }
  if (!cur) return;
  // Events are gathered first and sent last, because their operations may play, add or remove
  // clips. After the clip and pose time are copied, cur is not touched again.
  std::vector<AnimationEvent> fired;
  cur->advance(dt, gameObject().runtime().time().frameCount, fired);
  std::shared_ptr<AnimationClip> clip = cur->clip();  // events may replace the state
  const float at = cur->poseTime();
  Ref<GameObject> go(gameObject());
  clip->samplePose(*go, at);
  for (const AnimationEvent& e : fired) {
    // An event may destroy or deactivate the object, so this is tested before each one. If the
    // first of three events deactivates it, the other two are dropped.
    if (!go || !go->activeInHierarchy()) break;
    AnimationModule::sendEvent(*go, clip->name(), e);
  }
}

void Animation::onEnable() {
  gameObject().runtime().module<AnimationModule>().add(*this);
  autoPending_ = false;
  // With a default clip it plays at once; without one the wish is kept in autoPending_ for the
  // next advance().
  if (playAutomatically_ && defaultClip_) play();
  else autoPending_ = playAutomatically_;
}

void Animation::onDisable() {
  if (AnimationModule* m = gameObject().runtime().findModule<AnimationModule>()) m->remove(*this);
  stop();
}

// Names are unique, as addClip() and setClip() both look here before adding, so the first match is
// the only one. It returns -1 when there is none, which callers have to test before the cast to
// size_t.
int Animation::indexOf(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name() == name) return static_cast<int>(i);
  return -1;
}

// A string argument picks one clip; with any other argument Play takes the default clip and Stop
// halts them all.
void Animation::registerOps(OpTable<Animation>& t) {
  t.addRaw("Play", [](Animation& a, const OpArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg)) a.play(*s);
    else a.play();
  });
  t.addRaw("Stop", [](Animation& a, const OpArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg)) a.stop(*s);
    else a.stop();
  });
}

}  // namespace plat
