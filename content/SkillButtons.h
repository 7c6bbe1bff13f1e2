#pragma once
// SkillButtons: the skill buttons on a template's screen: one button per skill
// in a row near the bottom, each with its label (the level it opens on, its
// free uses or its price), a lock over it while locked and a hint shown while
// armed; the hammer template of the hammer skill; and the remove icons of the
// nut and bolt skills.
#include <string>
#include <vector>

#include "stacks/SkillButton.h"

namespace plat {
class Runtime;
class Transform;
}  // namespace plat

class SkillButtons {
 public:
  struct Skill {
    Vantorel::SkillButton::SkillType type;
    std::string name;     ///< the button object's name
    std::string caption;  ///< text on the button
    std::string hint;     ///< shown while the skill is armed
  };
  static constexpr int kRemoveIcons = 8;  ///< remove icons of the nut and bolt skills

  /// The buttons on `canvas` (a screen canvas under the template root, which also holds the
  /// template money).
  static void build(plat::Runtime& rt, plat::Transform& canvas, const std::vector<Skill>& skills);
  /// The nut and bolt skills' remove icons on `canvas`, hidden until a skill shows them.
  static void buildRemoveIcons(plat::Runtime& rt, plat::Transform& canvas);
  /// Name of the hammer template: a head that falls onto the tapped piece; its impact clears the stack.
  static constexpr const char* kHammer = "SkillHammer";
  static void registerHammer(plat::Runtime& rt);
};
