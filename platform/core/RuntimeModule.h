#pragma once
// A platform area (physics, input, tweens, drawing ...) that takes part in the
// frame. The runtime calls each hook at its place in the frame order, modules
// in ascending order().
namespace plat {

class Runtime;
class GameObject;

class RuntimeModule {
 public:
  explicit RuntimeModule(Runtime& rt) : rt_(rt) {}
  virtual ~RuntimeModule() = default;
  virtual int order() const { return 0; }              ///< lower runs first within a phase
  virtual void frameBegin() {}                         ///< phase 1: after time advanced (input sampling)
  virtual void fixedStep(float /*dt*/) {}              ///< phase 3: after the fixed callbacks of one step
  virtual void pointerPhase() {}                       ///< phase 4: pointer callbacks
  virtual void animationPhase() {}                     ///< phase 7: tweens and clips advance
  virtual void drawPhase() {}                          ///< phase 9: drawing
  virtual void frameEnd() {}                           ///< after destruction and scene change
  virtual void sceneChanged() {}                       ///< a scene was loaded
  Runtime& runtime() const { return rt_; }

 private:
  Runtime& rt_;
};

}  // namespace plat
