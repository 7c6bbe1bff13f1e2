#pragma once
// SkillButton: a skill offered on a template's screen. Locked below a level,
// usable a few times for free, afterwards paid with the template's money.
// Pressing arms the skill; the next suitable tap carries it out. At most one
// skill is armed at a time; the armed button and the hammer's target are
// handles, so a scene change or destroyed button leaves nothing armed, and
// the level's end disarms it.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Vantorel {

class CollectedPiecesCounter;
class NutMoveOnBolt;
class ShowRemoveIcons;
class ShowcaseParent;

class SkillButton : public plat::Behaviour {
  PLAT_COMPONENT(SkillButton, plat::Behaviour)

 public:
  enum class SkillType : int { HexaHammer = 0, NutsRemoveNuts = 1, NutsRemoveBolts = 2 };

  SkillType skillType = SkillType::HexaHammer;
  static inline plat::Ref<SkillButton> currentlyUsingSkill;        ///< the armed skill of the whole game
  static inline plat::Ref<plat::Transform> currentlyTappedPiece;   ///< the piece under the last hammer
  int canUseFromLevel = 2;              ///< first level number (1-based) with the skill
  int canUseForFreeThisTimes = 1;       ///< free uses per level start
  int priceToUse = 15;                  ///< template money after the free uses
  bool canUsedByWatchingAd = false;     ///< after the free uses the skill costs no money
  plat::Ref<plat::Text> bottomText;     ///< label under the button
  plat::Ref<plat::GameObject> skillTutorialText;  ///< hint shown while armed
  plat::Ref<plat::Image> lockedImage;   ///< shown while locked
  bool canUseInThisLevel = false;
  int canUseForFreeCount = 0;           ///< free uses left
  plat::Ref<CollectedPiecesCounter> thisMoneyManager;  ///< the template money
  plat::Ref<plat::GameObject> hammerPrefab;  ///< the hammer (HammerSkill and its swing)
  plat::Vec3 hammerSpawnPosOffset;           ///< hammer position relative to the tapped piece
  int removableNuts = 2;                ///< nuts still to remove in an armed nut skill

  void start() override;
  void onDestroy() override;
  /// The label and lock for the present level: free uses, "$" + price or "" when usable, "LVL n" when locked.
  void CheckIfCanUseSkill();
  /// The button: refused while any skill is armed, without a target, when locked or unpaid; else arms.
  void TryToUseSkill();
  void UseSkill();
  /// Hands the hammer to the tapped piece: targets removed, hint hidden, hammer spawned, skill disarmed.
  void SpawnHammer(plat::Transform* clickedPiece);
  /// A nut taken by the armed nut skill: its remove icon goes; after the last one every icon goes
  /// and the skill ends.
  void RemovedNut(NutMoveOnBolt* currentlyRemovedNut);
  /// A bolt taken by the armed bolt skill: the remove icons go and the skill ends.
  void RemovedBolt();
  void ResetUse();
  bool IsArmed() const { return currentlyUsingSkill.get() == this; }
  /// Disarms whatever skill is armed (level end).
  static void ClearSkillState();
  /// The armed skill's type when one is armed.
  static bool IsArmed(SkillType type);
  static void registerOps(plat::OpTable<SkillButton>& t);

 private:
  ShowcaseParent* root() const;
  ShowRemoveIcons* removeIcons() const;  ///< the template's remove icons, or null
  bool hammerHasTarget() const;
  void disarm();
  void setText(const std::string& s);
};

}  // namespace Vantorel
