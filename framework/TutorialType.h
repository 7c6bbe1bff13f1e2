#pragma once
// The tutorial kinds; their member names form the tutorial keys.
#include <string>

namespace Vantorel {

enum class TutorialType : int { level1Flat = 0, level13d = 1, level1ColorRush = 2 };

/// The member name of a tutorial kind, with its letter case ("level1Flat" ...).
std::string tutorialTypeName(TutorialType t);

}  // namespace Vantorel
