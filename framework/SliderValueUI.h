#pragma once
// SliderValueUI: a label showing a slider's value.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Slider;
class Text;
}

namespace Vantorel {

class SliderValueUI : public plat::Behaviour {
  PLAT_COMPONENT(SliderValueUI, plat::Behaviour)

 public:
  plat::Ref<plat::Slider> slider;
  plat::Ref<plat::Text> tmpro;  ///< taken from the own object on the first frame

  void start() override;
  /// Label := the value: plain whole number for whole-number sliders, else two decimals with
  /// digit grouping ("1,234.50").
  void UpdateTextBasedOnSliderValue();
  static std::string Format(float value, bool wholeNumbers);  ///< the label text of a value
  static void registerOps(plat::OpTable<SliderValueUI>& t);
};

}  // namespace Vantorel
