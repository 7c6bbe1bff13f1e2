#pragma once
// ScrewsLeftCounter: the label of how many screws still need a container:
// those on the shown models and those waiting in the buffer row. Recounted
// when a model changes, decreased each time a screw gets a container hole.
#include <string>

#include "platform/core/Behaviour.h"

namespace plat {
class Text;
}
class ModelSwitcher;

class ScrewsLeftCounter : public plat::Behaviour {
  PLAT_COMPONENT(ScrewsLeftCounter, plat::Behaviour)

 public:
  static constexpr float kFirstCountDelay = 0.1f;  ///< the first count waits for the level to be set up

  std::string prefix;                                  ///< written before the number
  plat::Ref<plat::Text> counterText;                   ///< the label among its children (first frame)
  plat::Ref<ModelSwitcher> modelSwitcher;              ///< the level's model switcher
  plat::Ref<plat::GameObject> nonColoredHolesHolder;   ///< the buffer row's object
  int countOfScrewsLeft = 0;                           ///< the number shown

  void start() override;
  /// Counts the screws on the shown models plus those in the buffer row, then shows the count.
  void RecalculateCounter();
  /// One screw fewer, never below zero.
  void DecreaseCounter();
  /// Writes prefix + count to the label and to the heads-up display's screw label.
  void UpdateText();
  /// The delayed first count.
  void Delay() { RecalculateCounter(); }

  static void registerOps(plat::OpTable<ScrewsLeftCounter>& t);
};
