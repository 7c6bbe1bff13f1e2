#pragma once
// TweenModule: the one tween engine of a runtime. It advances every running
// tween in the frame's tween phase (scaled time, or real time for tweens set
// to unscaled), drops the ones that ended, and kills a tween as soon as its
// target is destroyed (or being destroyed) without touching it again.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/RuntimeModule.h"
#include "platform/tween/Tween.h"

namespace plat {

class Object;

class TweenModule final : public RuntimeModule {
 public:
  explicit TweenModule(Runtime& rt);
  ~TweenModule() override;

  void animationPhase() override;                 ///< advances every tween one frame
  /// Takes a new tween; it advances from this frame's tween phase on.
  Tween add(const std::shared_ptr<TweenCore>& t);
  /// Kills every tween of an object (or of a component of it); returns how many.
  int killAll(const Object& target, bool complete = false);
  int killEverything(bool complete = false);      ///< kills every tween
  int countOf(const Object& target) const;        ///< active tweens of an object
  size_t activeCount() const;                     ///< active top-level tweens (sequences count once)

 private:
  /// A running tween and where its step will write, so the pass can ask for that memory
  /// ahead without reading the tween (the target may be gone: the addresses are never read).
  struct Entry {
    std::shared_ptr<TweenCore> tween;
    const void* cell;  // the target's liveness cell (null without a target)
    const void* hot;   // the target's first own fields (a component's past its bookkeeping)
  };
  std::vector<Entry> tweens_;
};

}  // namespace plat
