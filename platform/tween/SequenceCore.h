#pragma once
// SequenceCore: a timeline of tweens and callbacks placed at times; playing
// it places every part at the sequence's time (so parts run one after another
// or together), with one ease and loop setting over the whole.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace plat {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();
  /// Places a tween at time `at`; false (logged) when it cannot be taken.
  bool insert(double at, const std::shared_ptr<TweenCore>& t);
  bool append(const std::shared_ptr<TweenCore>& t) { return insert(duration_, t); }  ///< after everything so far
  bool join(const std::shared_ptr<TweenCore>& t) { return insert(lastStart_, t); }   ///< with the last placed tween
  void insertCallback(double at, std::function<void()> f);  ///< called once per loop when play passes `at`
  void appendInterval(float s);                              ///< empty time at the end
  void prependInterval(float s);                             ///< empty time before everything
  bool matches(const Object& o) const override;              ///< any part tweens o
  size_t partCount() const { return items_.size(); }

 protected:
  void apply(float progress, int loop) override;
  void onKilled() override;
  void releaseCallbacks() override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
  };
  bool contains(const TweenCore& t) const;
  std::vector<Item> items_;
  double lastStart_ = 0;
  double prev_ = -1;
  int lastLoop_ = -1;
};

}  // namespace plat
