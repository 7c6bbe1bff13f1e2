/*
 * Locks, charges for and arms a skill, with the static handle currentlyUsingSkill shared by all
 * buttons. TryToUseSkill checks and pays; UseSkill arms without checks and marks the targets,
 * either with ClickableByHammer on top pieces or with remove icons. SpawnHammer, RemovedNut,
 * RemovedBolt and ClearSkillState end the skill through disarm, which takes the marks away again.
 * CheckIfCanUseSkill sets canUseInThisLevel, so it must have run before a press can succeed.
 */
#include "stacks/SkillButton.h"

#include "framework/CollectedPiecesCounter.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/ShowRemoveIcons.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/ClickableByHammer.h"
#include "stacks/HammerSkill.h"

namespace Vantorel {

void SkillButton::registerOps(plat::OpTable<SkillButton>& t) {
  t.add("CheckIfCanUseSkill", &SkillButton::CheckIfCanUseSkill);
  t.add("TryToUseSkill", &SkillButton::TryToUseSkill);
  t.add("UseSkill", &SkillButton::UseSkill);
  t.add("RemovedBolt", &SkillButton::RemovedBolt);
  t.add("ResetUse", &SkillButton::ResetUse);
}

ShowcaseParent* SkillButton::root() const { return ShowcaseParent::Find(*this); }

void SkillButton::start() {
  canUseForFreeCount = canUseForFreeThisTimes;
  if (ShowcaseParent* r = root()) thisMoneyManager = r->getComponentInChildren<CollectedPiecesCounter>(true);
  // Until this delayed check runs, canUseInThisLevel keeps its earlier value, false by default,
  // and presses are refused.
  invoke("CheckIfCanUseSkill", 0.5f);
}

void SkillButton::onDestroy() {
  // Only the armed button clears the shared handle; destroying another one leaves the armed skill
  // alone.
  if (IsArmed()) currentlyUsingSkill.reset();
}

void SkillButton::ClearSkillState() {
  if (SkillButton* armed = currentlyUsingSkill.get()) armed->disarm();
  currentlyUsingSkill.reset();
  // Cleared here and not in disarm, because SpawnHammer sets the tapped piece just before it
  // disarms.
  currentlyTappedPiece.reset();
}

bool SkillButton::IsArmed(SkillType type) {
  return currentlyUsingSkill && currentlyUsingSkill->skillType == type;
}

void SkillButton::setText(const std::string& s) {
  if (bottomText) bottomText->setText(s);
}

void SkillButton::CheckIfCanUseSkill() {
  auto* level = getComponentInParent<LevelManager>(true);
  // tempLevelIndex counts from 0: with canUseFromLevel 2, index 0 is level 1 and locked, while
  // index 1 is level 2 and open. Without a LevelManager the button is locked.
  if (level && level->tempLevelIndex + 1 >= canUseFromLevel) {
    if (canUseForFreeCount > 0) setText(std::to_string(canUseForFreeCount));
    else if (priceToUse > 0) setText("$" + std::to_string(priceToUse));
    else setText("");
    if (lockedImage) lockedImage->setEnabled(false);
    canUseInThisLevel = true;
  } else {
    setText("LVL " + std::to_string(canUseFromLevel));
    if (lockedImage) lockedImage->setEnabled(true);
    canUseInThisLevel = false;
  }
}

bool SkillButton::hammerHasTarget() const {
  ShowcaseParent* r = root();
  if (!r) return false;
  // A white top colour counts as no target, the same test UseSkill applies when it marks pieces,
  // so a hammer is not paid for when nothing could be marked.
  for (auto* cell : r->getComponentsInChildren<CheckNeighbours>())
    if (cell->GetTopChildColor(&cell->transform()) != plat::Color::white()) return true;
  return false;
}

void SkillButton::TryToUseSkill() {
  // The refusals come before any free use or money is taken, so a refused press costs nothing.
  if (currentlyUsingSkill || !canUseInThisLevel) return;
  if (skillType == SkillType::HexaHammer && !hammerHasTarget()) return;
  if (canUseForFreeCount > 0) {
    --canUseForFreeCount;
  } else if (!canUsedByWatchingAd) {
    // With priceToUse 15, a tempCount of 14 is refused and 15 is enough.
    if (!thisMoneyManager || thisMoneyManager->tempCount < priceToUse) return;
    thisMoneyManager->IncreaseCollectedCounterWithoutEffects(-priceToUse);
  }
  UseSkill();
}

void SkillButton::UseSkill() {
  currentlyUsingSkill = this;
  if (skillTutorialText) skillTutorialText->setActive(true);
  if (skillType == SkillType::HexaHammer) {
    if (ShowcaseParent* r = root())
      for (auto* cell : r->getComponentsInChildren<CheckNeighbours>()) {
        const plat::Transform& t = cell->transform();
        // The childCount test must come before children().back(), which needs a non-empty list.
        if (t.childCount() == 0 || cell->GetTopChildColor(&t) == plat::Color::white()) continue;
        plat::Transform* top = t.children().back();
        if (!top->getComponent<ClickableByHammer>()) top->gameObject().addComponent<ClickableByHammer>();
      }
  }
  // The bolt mechanics take the armed state from currentlyUsingSkill; the icons mark what it can take.
  if (skillType == SkillType::NutsRemoveNuts || skillType == SkillType::NutsRemoveBolts)
    if (ShowRemoveIcons* icons = removeIcons()) {
      if (skillType == SkillType::NutsRemoveNuts) icons->ShowRemoveIconsForNuts();
      else icons->ShowRemoveIconsForBolts();
    }
  CheckIfCanUseSkill();
}

ShowRemoveIcons* SkillButton::removeIcons() const {
  ShowcaseParent* r = root();
  return r ? r->getComponentInChildren<ShowRemoveIcons>(true) : nullptr;
}

void SkillButton::disarm() {
  if (skillTutorialText) skillTutorialText->setActive(false);
  if (skillType != SkillType::HexaHammer)
    if (ShowRemoveIcons* icons = removeIcons()) icons->DisableAllRemoveIcons();
  if (ShowcaseParent* r = root())
    for (auto* c : r->getComponentsInChildren<ClickableByHammer>(true)) gameObject().runtime().destroyImmediate(c);
  // Refilled for the next arming, since RemovedNut counts this down.
  removableNuts = 2;
  if (IsArmed()) currentlyUsingSkill.reset();
}

void SkillButton::SpawnHammer(plat::Transform* clickedPiece) {
  if (!clickedPiece) return;
  currentlyTappedPiece = clickedPiece;
  const plat::Vec3 at = clickedPiece->position() + hammerSpawnPosOffset;
  // Disarming before the prefab check ends the skill with or without a hammer to spawn; the spawn
  // position was already computed above.
  disarm();
  if (!hammerPrefab) return;
  plat::GameObject* hammer = gameObject().runtime().instantiate(*hammerPrefab, at, plat::Quat::identity());
  if (!hammer) return;
  if (auto* h = hammer->getComponent<HammerSkill>()) h->target = clickedPiece;
}

void SkillButton::RemovedNut(NutMoveOnBolt* currentlyRemovedNut) {
  // Starting from 2, the first nut leaves 1 and only its own icon goes; the second leaves 0, so
  // disarm ends the skill and restores the count.
  if (--removableNuts > 0) {
    if (ShowRemoveIcons* icons = removeIcons()) icons->DisableCurrentRemoveIcon(currentlyRemovedNut);
    return;
  }
  disarm();
}

void SkillButton::RemovedBolt() { disarm(); }

void SkillButton::ResetUse() {
  canUseForFreeCount = canUseForFreeThisTimes;
  CheckIfCanUseSkill();
}

}  // namespace Vantorel
