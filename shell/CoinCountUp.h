#pragma once
// CoinCountUp: a coin label counting from one total to another over a time on
// scaled game time, each frame showing the value between them rounded to the
// nearest integer (halves to even), and the target at the end.
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace plat {
class Text;
}

class CoinCountUp {
 public:
  /// The routine; start it on the page's behaviour (a missing label is skipped each frame).
  static plat::Routine run(plat::Ref<plat::Text> label, int from, int to, float seconds);
  /// The value shown after `elapsed` of `seconds`.
  static int valueAt(int from, int to, float elapsed, float seconds);
};
