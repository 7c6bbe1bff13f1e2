#pragma once
// TextCase: the case-blind name tests mechanics use to recognise objects
// ("screw", "bolt", "PossiblePosition" ...). ASCII letters only.
#include <string>

namespace Vantorel {

class TextCase {
 public:
  TextCase() = delete;

  /// The text with ASCII capitals made small.
  static std::string toLower(std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  }
  /// True when `text` contains `part`, ignoring case (an empty part is always contained).
  static bool containsIgnoringCase(const std::string& text, const std::string& part) {
    return toLower(text).find(toLower(part)) != std::string::npos;
  }
};

}  // namespace Vantorel
