/*
 * Keeps an edited string, its label and its placeholder in step. Typing, erasing, setting the text
 * and changing the rules all go through set, which filters the whole string, stores it, updates
 * the label and then notifies. Focus gates typeText and backspace, and losing it by any route ends
 * in deactivateInputField, which raises onEndEdit.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Text.h"

namespace plat {

std::string InputField::filter(const std::string& s) const {
  std::string out;
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    switch (contentType_) {
      case ContentType::Standard:
        // Drops line breaks only; bytes of multi-byte characters pass through unchanged.
        if (c != '\n' && c != '\r') out += ch;
        break;
      case ContentType::IntegerNumber:
        // The minus sign is tested against the output, not the input: "x-5" gives "-5", while
        // "5-3" gives "53".
        if (std::isdigit(c) || (c == '-' && out.empty())) out += ch;
        break;
      case ContentType::DecimalNumber:
        // Only the first point is kept, so "1.2.3" becomes "1.23".
        if (std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos))
          out += ch;
        break;
      case ContentType::Alphanumeric:
        if (std::isalnum(c)) out += ch;
        break;
    }
  }
  if (limit_ > 0 && out.size() > static_cast<size_t>(limit_)) {
    out.resize(static_cast<size_t>(limit_));
    // Do not leave half of a multi-byte character at the end.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0xC0) out.pop_back();
  }
  return out;
}

void InputField::setText(const std::string& t) { set(t, true); }
void InputField::setTextWithoutNotify(const std::string& t) { set(t, false); }

void InputField::set(const std::string& t, bool notify) {
  std::string f = filter(t);
  // Compared after filtering: typing "x" into an integer field holding "12" gives "12" again, so
  // nothing is raised.
  if (f == text_) return;
  text_ = f;
  // Text and label change before the event, so a listener that calls text() reads the new value.
  updateLabel();
  if (notify) onValueChanged_.invoke(text_);
}

void InputField::setCharacterLimit(int n) {
  if (n < 0) {
    Log::error("InputField on '", name(), "': character limit ", n, " refused");
    return;
  }
  limit_ = n;
  set(text_, true);
}

void InputField::setContentType(ContentType c) {
  // The stored text is filtered again under the new type: "12.5" becomes "125" when switched to
  // IntegerNumber, and listeners are told.
  contentType_ = c;
  set(text_, true);
}

void InputField::setTextComponent(Text* t) {
  textComponent_ = Ref<Text>(t);
  updateLabel();
}

void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = Ref<Graphic>(g);
  updateLabel();
}

void InputField::updateLabel() {
  if (Text* t = textComponent_.get()) t->setText(text_);
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  focused_ = true;
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again, or a deselection
  // after a submit, does not raise onEndEdit twice.
  focused_ = false;
  onEndEdit_.invoke(text_);
}

void InputField::typeText(const std::string& s) {
  if (!focused_) return;
  set(text_ + s, true);
}

void InputField::backspace() {
  if (!focused_ || text_.empty()) return;
  // Removes one whole UTF-8 character: first its trailing bytes (10xxxxxx), then the byte before
  // them. A two-byte character loses both bytes, a plain letter one.
  std::string t = text_;
  while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  if (!t.empty()) t.pop_back();
  set(t, true);
}

void InputField::submit() { deactivateInputField(); }

void InputField::onPointerClick(const PointerEventData& e) {
  if (e.button != 0) return;
  activateInputField();
}

void InputField::onDeselect() { deactivateInputField(); }

void InputField::onDisable() {
  Selectable::onDisable();
  deactivateInputField();
}

}  // namespace plat
