#include "platform/ui/Dropdown.h"

#include "platform/base/Log.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Text.h"

namespace plat {

void Dropdown::setOptions(std::vector<OptionData> o) {
  options_ = std::move(o);
  set(value_, true);
  refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::set(int v, bool notify) {
  int c = options_.empty() ? 0 : (v < 0 ? 0 : (v >= static_cast<int>(options_.size()) ? static_cast<int>(options_.size()) - 1 : v));
  if (c == value_) return;
  value_ = c;
  refreshShownValue();
  if (notify) onValueChanged_.invoke(value_);
}

void Dropdown::setCaptionText(Text* t) {
  caption_ = Ref<Text>(t);
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  Text* t = caption_.get();
  if (!t) return;
  if (value_ >= 0 && value_ < static_cast<int>(options_.size())) t->setText(options_[static_cast<size_t>(value_)].text);
  else t->setText("");
}

void Dropdown::show() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  expanded_ = true;
}

void Dropdown::hide() { expanded_ = false; }

void Dropdown::chooseOption(int index) {
  if (index < 0 || index >= static_cast<int>(options_.size())) {
    Log::error("Dropdown on '", name(), "': option ", index, " out of range (", options_.size(), " options)");
    return;
  }
  setValue(index);
  hide();
}

void Dropdown::onPointerClick(const PointerEventData& e) {
  if (e.button != 0) return;
  if (expanded_) hide();
  else show();
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  expanded_ = false;
}

void Dropdown::registerOps(OpTable<Dropdown>& t) {
  t.add("SetValue", &Dropdown::setValue);
  t.add("Show", &Dropdown::show);
  t.add("Hide", &Dropdown::hide);
  t.add("RefreshShownValue", &Dropdown::refreshShownValue);
}

}  // namespace plat
