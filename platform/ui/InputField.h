#pragma once
// InputField: an editable text line. A click focuses it, typed text is added
// while focused, and leaving it (deselection, submit, deactivate) raises
// onEndEdit with the text.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace plat {

class Graphic;
class Text;

class InputField final : public Selectable, public PointerClickHandler {
  PLAT_COMPONENT(InputField, Selectable)

 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  InputField() = default;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);                     ///< filtered and cut to the limit; raises onValueChanged
  void setTextWithoutNotify(const std::string& t);
  int characterLimit() const { return limit_; }           ///< 0 = no limit (counted in bytes)
  void setCharacterLimit(int n);                          ///< negative is refused; cuts the text
  ContentType contentType() const { return contentType_; }
  void setContentType(ContentType c);
  Text* textComponent() const { return textComponent_.get(); }  ///< label that shows the text
  void setTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }   ///< shown while the text is empty
  void setPlaceholder(Graphic* g);
  Event<std::string>& onValueChanged() { return onValueChanged_; }
  Event<std::string>& onEndEdit() { return onEndEdit_; }

  bool isFocused() const { return focused_; }
  void activateInputField();                              ///< focuses it (when interactable)
  void deactivateInputField();                            ///< unfocuses it, raising onEndEdit
  void typeText(const std::string& s);                    ///< text typed while focused
  void backspace();                                       ///< removes the last character while focused
  void submit();                                          ///< the return key: ends the edit

  void onPointerClick(const PointerEventData& e) override;
  void onDeselect() override;
  void onDisable() override;

 private:
  std::string filter(const std::string& s) const;
  void set(const std::string& t, bool notify);
  void updateLabel();

  std::string text_;
  int limit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  Event<std::string> onValueChanged_;
  Event<std::string> onEndEdit_;
};

}  // namespace plat
