#pragma once
// Text: a label in an interface rectangle. Rich text is kept exactly as
// written (including <color=#RRGGBB> tags); plainText() gives what a reader
// sees without the tags.
#include <string>

#include "platform/ui/Graphic.h"

namespace plat {

class Text final : public Graphic {
  PLAT_COMPONENT(Text, Graphic)

 public:
  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                         LowerLeft, LowerCenter, LowerRight };

  Text() { setColor(Color(0.196f, 0.196f, 0.196f, 1)); }

  const std::string& text() const { return text_; }            ///< the text as written
  void setText(std::string t) { text_ = std::move(t); }
  std::string plainText() const;                               ///< the text with rich-text tags removed
  static std::string stripTags(const std::string& s);          ///< removes the known rich-text tags
  bool richText() const { return richText_; }                  ///< tags are interpreted when drawn
  void setRichText(bool on) { richText_ = on; }
  float fontSize() const { return fontSize_; }
  void setFontSize(float s) { fontSize_ = s; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }

 private:
  std::string text_;
  bool richText_ = true;
  float fontSize_ = 14;
  Alignment alignment_ = Alignment::UpperLeft;
};

}  // namespace plat
