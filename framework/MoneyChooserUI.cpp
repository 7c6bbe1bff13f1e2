/*
 * Applies the one-based index to all three displays and toggle lists on each valid call, so no
 * earlier choice has to be remembered.
 */
#include "framework/MoneyChooserUI.h"

#include "platform/math/Mathf.h"
#include "platform/ui/Slider.h"

namespace Vantorel {

void MoneyChooserUI::registerOps(plat::OpTable<MoneyChooserUI>& t) {
  t.add("OverWriteValue_MoneyIndex", &MoneyChooserUI::OverWriteValue_MoneyIndex);
  t.add("UpdateMoneyUI", &MoneyChooserUI::UpdateMoneyUI);
}

void MoneyChooserUI::OverWriteValue_MoneyIndex(plat::Slider* slider) {
  if (!slider) return;
  // 2.5 becomes 2. A result outside 1 to 3 is stored, but the displays stay as they were.
  displayMoneyIndex = plat::mathf::roundToInt(slider->value());
  UpdateMoneyUI();
}

void MoneyChooserUI::UpdateMoneyUI() {
  if (displayMoneyIndex < 1 || displayMoneyIndex > 3) return;
  const std::vector<plat::Ref<plat::GameObject>>* toggles[3] = {&moneys1Toggles, &moneys2Toggles, &moneys3Toggles};
  for (int k = 0; k < 3; ++k) {
    const bool on = k == displayMoneyIndex - 1;
    // A short list or an empty entry skips only the display; its toggles are still switched.
    if (static_cast<size_t>(k) < moneysUI.size() && moneysUI[static_cast<size_t>(k)])
      moneysUI[static_cast<size_t>(k)]->setActive(on);
    for (const auto& t : *toggles[k])
      if (t) t->setActive(on);
  }
}

}  // namespace Vantorel
