#pragma once
// AnimationModule: advances every active and enabled Animation and Animator in
// the animation phase of the frame, on scaled time (time scale 0 freezes them),
// in the order they were enabled. It also delivers clip events to the
// animated object and writes animated colours through a replaceable setter.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeModule.h"
#include "platform/math/Color.h"

namespace plat {

class Animation;
class Animator;
class GameObject;

class AnimationModule : public RuntimeModule {
 public:
  /// Writes an animated colour onto an object; returns false when the object has nothing to colour.
  using ColorSetter = std::function<bool(GameObject&, const Color&)>;

  explicit AnimationModule(Runtime& rt);
  int order() const override { return 100; }  ///< late in the animation phase, after default-order modules
  void animationPhase() override;

  void add(Animation& a);       ///< starts advancing a component (its onEnable)
  void remove(Animation& a);    ///< stops advancing it (its onDisable)
  void add(Animator& a);
  void remove(Animator& a);
  size_t activeCount() const;   ///< components currently advanced

  /// Replaces how colour curves reach renderers for every runtime (null restores the default:
  /// a sprite renderer's colour, else the renderer's material colour).
  static void setColorSetter(ColorSetter setter);
  /// Writes a colour with the current setter (logged once per object name when nothing takes it).
  static void applyColor(GameObject& go, const Color& c);
  /// Calls an event's operation on every component of `go` that has it; a missing operation logs once.
  static void sendEvent(GameObject& go, const std::string& clipName, const AnimationEvent& e);
  /// Logs an error line once per current runtime.
  static void reportOnce(const std::string& line);

 private:
  std::vector<Ref<Animation>> animations_;
  std::vector<Ref<Animator>> animators_;
  std::set<std::string> reported_;
};

}  // namespace plat
