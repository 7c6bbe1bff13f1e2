/*
 * Writes a slider's value into the text on its own object, once at start and again whenever the
 * registered operation is called.
 */
#include "framework/SliderValueUI.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Vantorel {

void SliderValueUI::registerOps(plat::OpTable<SliderValueUI>& t) {
  t.add("UpdateTextBasedOnSliderValue", &SliderValueUI::UpdateTextBasedOnSliderValue);
}

void SliderValueUI::start() {
  tmpro = getComponent<plat::Text>();
  UpdateTextBasedOnSliderValue();
}

std::string SliderValueUI::Format(float value, bool wholeNumbers) {
  char buf[64];
  if (wholeNumbers) {
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    return buf;
  }
  // Dropping the sign here leaves only digits before the point, so the grouping loop need not step
  // over a minus.
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(std::fabs(value)));
  std::string digits(buf);
  const size_t dot = digits.find('.');
  std::string grouped;
  for (size_t i = 0; i < dot; ++i) {
    // For 1234.50 the point is at index 4, so only i = 1 has a multiple of three digits left and
    // the result is 1,234.50.
    if (i > 0 && (dot - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  // A value that rounds to zero loses its sign: -0.001 shows as 0.00.
  const bool negative = value < 0 && digits != "0.00";
  return (negative ? "-" : "") + grouped + digits.substr(dot);
}

void SliderValueUI::UpdateTextBasedOnSliderValue() {
  if (!slider || !tmpro) return;
  tmpro->setText(Format(slider->value(), slider->wholeNumbers()));
}

}  // namespace Vantorel
