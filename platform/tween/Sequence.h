#pragma once
// Sequence: a handle to a timeline of tweens. Parts are placed before it
// starts playing (it starts in the frame's tween phase, like any tween):
//   auto s = Tweens::sequence();
//   s.append(Tweens::fade(img, 1, 0.2f)).join(Tweens::scale(t, 1, 0.2f)).appendInterval(1).appendCallback(f);
// A tween placed in a sequence is played by it only (its own delay shifts it
// inside the sequence; its time setting is the sequence's).
#include <functional>

#include "platform/tween/Tween.h"

namespace plat {

class SequenceCore;

class Sequence : public Tween {
 public:
  Sequence() = default;                                   ///< an empty handle
  explicit Sequence(const std::shared_ptr<SequenceCore>& core);

  Sequence& append(const Tween& t);                       ///< after everything placed so far
  Sequence& join(const Tween& t);                         ///< at the same time as the last placed tween
  Sequence& insert(float at, const Tween& t);             ///< at `at` seconds
  Sequence& appendInterval(float seconds);                ///< empty time at the end
  Sequence& prependInterval(float seconds);               ///< empty time before everything
  Sequence& appendCallback(std::function<void()> f);      ///< called when play reaches the current end
  Sequence& insertCallback(float at, std::function<void()> f);  ///< called when play passes `at`

 private:
  std::shared_ptr<SequenceCore> seq() const;
};

}  // namespace plat
