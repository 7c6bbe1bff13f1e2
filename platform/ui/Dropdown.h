#pragma once
// Dropdown: a choice among text options. A click opens the list, choosing an
// option sets the value; the caption shows the chosen option's text.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace plat {

class Sprite;
class Text;

class Dropdown final : public Selectable, public PointerClickHandler {
  PLAT_COMPONENT(Dropdown, Selectable)

 public:
  struct OptionData {
    std::string text;                 ///< shown text
    std::shared_ptr<Sprite> image;    ///< optional icon
  };

  Dropdown() = default;

  const std::vector<OptionData>& options() const { return options_; }
  void setOptions(std::vector<OptionData> o);          ///< replaces the list; re-clamps the value
  void addOptions(const std::vector<std::string>& texts);
  void clearOptions();                                 ///< empties the list; value 0
  int value() const { return value_; }                 ///< index of the chosen option
  void setValue(int v);                                ///< clamped to the options; raises onValueChanged on change
  void setValueWithoutNotify(int v);
  Event<int>& onValueChanged() { return onValueChanged_; }
  Text* captionText() const { return caption_.get(); }  ///< label showing the chosen option
  void setCaptionText(Text* t);
  void refreshShownValue();                            ///< writes the chosen option's text into the caption

  bool isExpanded() const { return expanded_; }        ///< the option list is open
  void show();                                         ///< opens the option list
  void hide();                                         ///< closes it
  void chooseOption(int index);                        ///< picks from the open list (bad index: logged)

  void onPointerClick(const PointerEventData& e) override;
  void onDisable() override;
  static void registerOps(OpTable<Dropdown>& t);

 private:
  void set(int v, bool notify);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<Text> caption_;
  bool expanded_ = false;
  Event<int> onValueChanged_;
};

}  // namespace plat
