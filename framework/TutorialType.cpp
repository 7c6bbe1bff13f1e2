/*
 * Names a tutorial kind; a value outside the enum becomes its decimal number, so 7 gives "7".
 */
#include "framework/TutorialType.h"

namespace Vantorel {

std::string tutorialTypeName(TutorialType t) {
  switch (t) {
    case TutorialType::level1Flat: return "level1Flat";
    case TutorialType::level13d: return "level13d";
    case TutorialType::level1ColorRush: return "level1ColorRush";
  }
  return std::to_string(static_cast<int>(t));
}

}  // namespace Vantorel
