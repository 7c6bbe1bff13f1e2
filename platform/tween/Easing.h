#pragma once
// Easing curves: map the elapsed fraction of a tween (0..1) to its progress.
// The standard polynomial, sine, exponential, circular, back, elastic and
// bounce families in their in / out / in-out forms, plus a springy overshoot.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

enum class Ease : uint8_t {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Spring,
};

class Easing {
 public:
  static constexpr Ease kDefault = Ease::OutQuad;  ///< ease of typed tweens that set none
  /// Progress for the elapsed fraction t; 0 maps to 0 and 1 to 1 (t outside 0..1 is clamped).
  static float evaluate(Ease e, float t);
  /// Parses a name such as "easeOutBack", "OutBack", "outback" or "spring" (letter case and an
  /// "ease" prefix ignored; "bounce" means OutBounce); false (out untouched) for an unknown name.
  static bool parse(std::string_view name, Ease& out);
  /// Canonical name ("OutBack").
  static const char* name(Ease e);
};

}  // namespace plat
