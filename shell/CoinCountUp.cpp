/*
 * Computes the number a coin label shows at a given moment and drives the label with it frame by
 * frame.
 */
#include "shell/CoinCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

int CoinCountUp::valueAt(int from, int to, float elapsed, float seconds) {
  // Also keeps a zero duration from reaching the division below.
  if (seconds <= 0 || elapsed >= seconds) return to;
  const double f = std::min(1.0, static_cast<double>(elapsed) / seconds);
  // Doubles keep whole coin totals exact; the default rounding mode sends halves to even.
  return static_cast<int>(std::nearbyint(from + (static_cast<double>(to) - from) * f));
}

plat::Routine CoinCountUp::run(plat::Ref<plat::Text> label, int from, int to, float seconds) {
  float elapsed = 0;
  // From 100 to 300 over 0.5 s, an elapsed 0.25 s shows 200.
  while (elapsed < seconds) {
    elapsed += plat::Time::deltaTime();
    if (label) label->setText(std::to_string(valueAt(from, to, elapsed, seconds)));
    co_await plat::nextFrame();
  }
  if (label) label->setText(std::to_string(to));
}
