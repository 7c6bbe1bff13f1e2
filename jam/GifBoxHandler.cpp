/*
 * Runs a gift box popup from opening to closing and grants one random booster per claim.
 * ShowReward brings up the box and, after a delay, the claim button; CLaimReward arms claimOpen_
 * and starts the opening animation, or reveals directly when there is no animator. RevealReward
 * consumes that flag, picks the reward, animates it and adds it to the player's boosters.
 * CloseReward hides the popup and restores the box for its next use.
 */
#include "jam/GifBoxHandler.h"

#include <algorithm>
#include <cctype>

#include "framework/GameData.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/RateUs.h"
#include "shell/PauseManager.h"

using Vantorel::GameData;

namespace {

plat::Ref<plat::Transform> transformOf(const plat::Ref<plat::Image>& img) {
  return img ? plat::Ref<plat::Transform>(&img->transform()) : plat::Ref<plat::Transform>();
}

void setAlpha(const plat::Ref<plat::Image>& img, float a) {
  if (img) img->setColor(plat::Color(1, 1, 1, a));
}

}  // namespace

void GifBoxHandler::registerOps(plat::OpTable<GifBoxHandler>& t) {
  t.add("ShowReward", &GifBoxHandler::ShowReward);
  t.add("CLaimReward", &GifBoxHandler::CLaimReward);
  t.add("RevealReward", &GifBoxHandler::RevealReward);
  t.add("CloseReward", &GifBoxHandler::CloseReward);
  t.add("ResetBox", &GifBoxHandler::ResetBox);
  t.add("AnimateRays", &GifBoxHandler::AnimateRays);
  t.add("AnimateGlow", &GifBoxHandler::AnimateGlow);
}

std::string GifBoxHandler::RewardName(PowerUpsType type) {
  static const char* const names[] = {"HAMMER", "CLEANER", "DRILL", "SHUFFLE", "DRONE", "FILLFULL"};
  const int i = static_cast<int>(type);
  // The range check protects the table lookup: value 2 gives "DRILL", while -1 or 6 falls back to
  // "BOOSTER".
  return i >= 0 && i < 6 ? names[i] : "BOOSTER";
}

void GifBoxHandler::start() {
  // Remembers the resting place before a reveal moves the reward, since ResetBox puts it back
  // there.
  if (rewardTransform) rewardStartPos = rewardTransform->localPosition();
  AnimateRays();
  AnimateGlow();
}

void GifBoxHandler::AnimateRays() {
  plat::Ref<plat::Transform> t = transformOf(rays);
  if (!t) return;
  t->setLocalScale(plat::Vec3::zero());
  setAlpha(rays, 0);
  plat::Tweens::scale(t, 1.2f, 0.6f).ease(plat::Ease::OutBack);
  plat::Tweens::fade(plat::Ref<plat::Graphic>(rays.get()), 1, 0.6f);
  // A full turn in 10 s is 36 degrees per second. Linear easing keeps the speed constant, so the
  // endless restart shows no jolt.
  plat::Tweens::localRotate(t, plat::Vec3(0, 0, 360), 10, plat::RotateMode::Beyond360)
      .ease(plat::Ease::Linear)
      .loops(-1, plat::LoopType::Restart);
}

void GifBoxHandler::AnimateGlow() {
  plat::Ref<plat::Transform> t = transformOf(glow);
  if (!t) return;
  t->setLocalScale(plat::Vec3::one());
  plat::Tweens::fade(plat::Ref<plat::Graphic>(glow.get()), 1, 0.6f);
  // Yoyo runs each 1 s pass backwards after the forward one, giving a 2 s pulse between scale 1
  // and 1.2.
  plat::Tweens::scale(t, 1.2f, 1.0f).ease(plat::Ease::InOutSine).loops(-1, plat::LoopType::Yoyo);
}

void GifBoxHandler::ShowReward() {
  if (!mainObject) {
    plat::Log::error("GifBoxHandler: no popup to show the gift box in");
    return;
  }
  mainObject->setActive(true);
  plat::Ref<plat::Transform> root(&mainObject->transform());
  root->setLocalScale(plat::Vec3::zero());
  auto* group = mainObject->getComponent<plat::CanvasGroup>();
  if (!group) group = mainObject->addComponent<plat::CanvasGroup>();
  group->setAlpha(0);
  // Unscaled time lets the popup open even while the game's time scale is zero; the claim button's
  // delay uses it as well.
  plat::Tweens::scale(root, 1.0f, 0.4f).ease(plat::Ease::OutBack).unscaled();
  plat::Tweens::fade(plat::Ref<plat::CanvasGroup>(group), 1, 0.4f).unscaled();
  if (plat::Ref<plat::Transform> box = transformOf(giftbox)) {
    box->setLocalScale(plat::Vec3::zero());
    plat::Sequence s = plat::Tweens::sequence();
    s.append(plat::Tweens::scale(box, 1.1f, 0.5f).ease(plat::Ease::OutBack))
        .append(plat::Tweens::scale(box, 1.0f, 0.2f).ease(plat::Ease::OutSine));
  }
  if (closeButton) closeButton->setActive(false);
  if (claimBtn) claimBtn->setActive(false);
  startRoutine(showClaimLater());
}

plat::Routine GifBoxHandler::showClaimLater() {
  co_await plat::waitUnscaled(kClaimDelay);
  if (claimBtn) claimBtn->setActive(true);
}

void GifBoxHandler::CLaimReward() {
  // Comes first because it sets "Open" to false; called after the lines below, it would cancel the
  // opening.
  ResetBox();
  if (claimBtn) claimBtn->setActive(false);
  // Has to be set before RevealReward can run, which returns at once when the flag is false.
  claimOpen_ = true;
  if (boxAnimator) boxAnimator->setBool("Open", true);
  else RevealReward();  // without a clip the reward shows at once
}

void GifBoxHandler::RevealReward() {
  // One claim grants once: a second event of the same clip finds nothing to open.
  if (!claimOpen_) return;
  claimOpen_ = false;
  if (rewards.empty()) {
    plat::Log::warning("GifBoxHandler: the reward list is empty; nothing is granted");
    // With nothing to reveal, the fade that normally brings up the close button is not started, so
    // the button is shown here to let the player leave.
    if (closeButton) closeButton->setActive(true);
    return;
  }
  // Relies on the upper bound being excluded: three rewards give an index from 0 to 2.
  currentReward = rewards[static_cast<size_t>(plat::Random::range(0, static_cast<int>(rewards.size())))];
  if (rewardIcon && currentReward.powerUpIcon) rewardIcon->setSprite(currentReward.powerUpIcon);
  if (rewardName) rewardName->setText(RewardName(currentReward.powerUpType));
  setAlpha(rewardIcon, 0);
  if (rewardTransform) {
    plat::Ref<plat::Transform> t = rewardTransform;
    t->setLocalScale(plat::Vec3::zero());
    t->setLocalPosition(plat::Vec3(0, 80, 0));
    plat::Tweens::localMoveY(t, 120, 0.8f).ease(plat::Ease::OutBack);
    plat::Tweens::scale(t, 1.2f, 0.6f).ease(plat::Ease::OutBack);
    // The delay equals the length of the growth above, so the two scale tweens follow each other:
    // up to 1.2 at 0.6 s, then back to 1.0 at 0.85 s.
    plat::Tweens::scale(t, 1.0f, 0.25f).delay(0.6f).ease(plat::Ease::OutSine);
    plat::Tweens::localRotate(t, plat::Vec3::zero(), 0.6f).ease(plat::Ease::OutBack);
  }
  if (rewardIcon) plat::Tweens::fade(plat::Ref<plat::Graphic>(rewardIcon.get()), 1, 0.6f);
  plat::Ref<GifBoxHandler> self(this);
  if (giftbox) {
    plat::Ref<plat::Image> box = giftbox;
    // The box is gone 1.4 s after the reveal, and only then can the popup be closed. The callback
    // checks its references because the handler or the box may have been destroyed by that time.
    plat::Tweens::fade(plat::Ref<plat::Graphic>(box.get()), 0, 0.4f).delay(1.0f).onComplete([self, box] {
      if (box) box->gameObject().setActive(false);
      if (self && self->closeButton) self->closeButton->setActive(true);
    });
  } else if (closeButton) {
    closeButton->setActive(true);
  }
  // The grant goes through GameData, whose change event refreshes the display's counts and mirrors.
  std::string key = GameData::BoosterKey(currentReward.powerUpType);
  // Shuffle boosters are stored under the key held by PauseManager when one exists; otherwise the
  // GameData key stays in use.
  if (currentReward.powerUpType == PowerUpsType::shuffle && PauseManager::instance)
    key = PauseManager::instance->ShuffelKey;
  // Granted immediately, without waiting for the tweens, so closing or destroying the popup during
  // the animation does not cost the player the booster.
  GameData::AddBoosters(key, 1);
  plat::Log::info("GifBoxHandler: granted one ", RewardName(currentReward.powerUpType));
}

void GifBoxHandler::CloseReward() {
  if (mainObject) mainObject->setActive(false);
  ResetBox();
  if (RateUs::Instance) RateUs::Instance->ShowRateUs();
}

void GifBoxHandler::ResetBox() {
  if (rewardTransform) {
    rewardTransform->setLocalScale(plat::Vec3::zero());
    rewardTransform->setLocalPosition(rewardStartPos);
  }
  setAlpha(rewardIcon, 0);
  // Undoes the fade and the deactivation from the last reveal; otherwise the next popup would have
  // no visible box.
  if (giftbox) {
    giftbox->setColor(plat::Color(1, 1, 1, 1));
    giftbox->gameObject().setActive(true);
  }
  if (boxAnimator && boxAnimator->hasParameter("Open")) boxAnimator->setBool("Open", false);
}
