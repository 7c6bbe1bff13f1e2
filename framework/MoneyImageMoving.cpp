/*
 * Flies one coin with a routine that steps towards targetPos each frame, while a delayed call
 * changes targetPos and speed under it. The first enable records the start values and later ones
 * restore them, so the same coin can be shown repeatedly.
 */
#include "framework/MoneyImageMoving.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace Vantorel {

void MoneyImageMoving::registerOps(plat::OpTable<MoneyImageMoving>& t) {
  t.add("MoveTowardsMoneyIcon", &MoneyImageMoving::MoveTowardsMoneyIcon);
}

void MoneyImageMoving::onEnable() {
  // A flight left from an earlier enable would otherwise move the coin alongside the new one.
  stopAllRoutines();
  plat::Transform& tr = transform();
  if (!hasRecordedStart) {
    hasRecordedStart = true;
    startLocalScale = tr.localScale();
    startPos = tr.position();
    startSpeed = speed;
  } else {
    tr.setLocalScale(startLocalScale);
    tr.setPosition(startPos);
    // MoveTowardsMoneyIcon multiplies speed, so without this reset a start of 10 would become 34,
    // then 115.6.
    speed = startSpeed;
  }
  if (auto* img = getComponent<plat::Image>()) img->setEnabled(true);
  canMove = true;
  // The coin at sibling index 5 turns to the icon after 0.3 + 0.4 = 0.7 s.
  invoke("MoveTowardsMoneyIcon", 0.3f + 0.08f * static_cast<float>(tr.siblingIndex()));
  targetPos = startPos + tr.right() * plat::Random::range(-distance, distance) +
              tr.forward() * plat::Random::range(-distance, distance);
  startRoutine(fly());
}

void MoneyImageMoving::MoveTowardsMoneyIcon() {
  if (moneyTargetTransform) targetPos = moneyTargetTransform->position();
  speed *= 3.4f;
}

plat::Routine MoneyImageMoving::fly() {
  plat::Transform& tr = transform();
  while (canMove) {
    tr.setPosition(plat::Vec3::moveTowards(tr.position(), targetPos, speed * plat::Time::deltaTime()));
    if (moneyTargetTransform && plat::Vec3::distance(tr.position(), moneyTargetTransform->position()) < 0.05f) {
      tr.setPosition(moneyTargetTransform->position());
      canMove = false;
      if (auto* a = getComponent<plat::Animation>()) a->play();
      break;
    }
    co_await plat::nextFrame();
  }
  co_await plat::wait(0.5f);
  plat::Transform* parent = tr.parent();
  // Only the last child hides the group, as it turned to the icon last: index 4 of 5 children
  // passes.
  if (parent && tr.siblingIndex() + 1 == static_cast<int>(parent->childCount())) parent->gameObject().setActive(false);
}

}  // namespace Vantorel
