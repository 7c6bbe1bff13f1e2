/*
 * Removes known markup tags from a label's string in one left-to-right scan, leaving the readable
 * text.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace plat {

namespace {
// Tag names a rich-text label understands; other text in angle brackets is shown as written.
constexpr std::array<std::string_view, 24> kTags = {
    "b",     "i",      "u",    "s",     "color",  "size",   "material", "quad",
    "sup",   "sub",    "mark", "alpha", "font",   "align",  "cspace",   "indent",
    "line-height", "link", "lowercase", "uppercase", "smallcaps", "voffset", "sprite", "nobr"};

// Takes the text between the brackets. A leading slash is dropped and the name ends at '=' or a
// space, so "/color" and "COLOR=#FF0000" both match "color".
bool isKnownTag(std::string_view body) {
  if (!body.empty() && body.front() == '/') body.remove_prefix(1);
  size_t end = 0;
  while (end < body.size() && body[end] != '=' && body[end] != ' ') ++end;
  std::string name(body.substr(0, end));
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::find(kTags.begin(), kTags.end(), name) != kTags.end();
}
}  // namespace

std::string Text::stripTags(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      size_t close = s.find('>', i + 1);
      if (close != std::string::npos && isKnownTag(std::string_view(s).substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // An unmatched '<' is copied alone and the scan resumes right behind it, so "a < <b>x" still
    // loses its tag and gives "a < x".
    out += s[i++];
  }
  return out;
}

std::string Text::plainText() const { return richText_ ? stripTags(text_) : text_; }

}  // namespace plat
