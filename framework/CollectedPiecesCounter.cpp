/*
 * Holds the money in tempCount and sends changes through setCount, which limits the value, updates
 * the label and raises OnMoneyUpdated. Earning through IncreaseCollectedCounter changes memory
 * only; IncreaseCollectedCounterWithoutEffects also writes to Prefs. PlayAnimation, PlayParticle
 * and Move are separate effects, each with its own toggle.
 */
#include "framework/CollectedPiecesCounter.h"

#include <algorithm>

#include "framework/CollectedEffects.h"
#include "framework/ShowcaseParent.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "stacks/UnlockableGrid.h"

using plat::Prefs;

namespace Vantorel {

void CollectedPiecesCounter::registerOps(plat::OpTable<CollectedPiecesCounter>& t) {
  t.add("PlayAnimation", &CollectedPiecesCounter::PlayAnimation);
  t.add("PlayParticle", &CollectedPiecesCounter::PlayParticle);
  t.add("Move", &CollectedPiecesCounter::Move);
  t.add("IncreaseCollectedCounterWithoutEffects", &CollectedPiecesCounter::IncreaseCollectedCounterWithoutEffects);
  t.add<int>("IncreaseCollectedCounter", &CollectedPiecesCounter::IncreaseCollectedCounter);
}

std::string CollectedPiecesCounter::StorageKey() const {
  return playerPrefsPrefix + (showcaseParent ? showcaseParent->name() : std::string()) + name();
}

void CollectedPiecesCounter::onEnable() {
  showcaseParent = ShowcaseParent::Find(*this);
  counter = getComponent<plat::Text>();
  if (counter) counter->setText("0");
  // Load first, so the cells subscribe to a counter that already holds the stored amount.
  LoadCollectedCount();
  if (showcaseParent)
    for (auto* cell : showcaseParent->getComponentsInChildren<UnlockableGrid>(true)) cell->Subscribe(*this);
}

void CollectedPiecesCounter::LoadCollectedCount() {
  tempCount = Prefs::getInt(StorageKey(), 0);
  // Adding 0 sends the loaded value through the limits, label and event, then stores it back: a
  // stored 1200 becomes 999.
  IncreaseCollectedCounterWithoutEffects(0);
}

void CollectedPiecesCounter::SaveCollectedCount() { Prefs::setInt(StorageKey(), tempCount); }

void CollectedPiecesCounter::setCount(int v) {
  // Spending more than there is ends at 0 without an error: 5 - 8 gives 0, so a spender has to
  // check the balance first.
  tempCount = std::clamp(v, 0, 999);
  if (counter) counter->setText(std::to_string(tempCount));
  OnMoneyUpdated.invoke(tempCount);
}

void CollectedPiecesCounter::IncreaseCollectedCounter(int increaseBy, bool fromMerges) {
  if (fromMerges) {
    const std::string root = showcaseParent ? showcaseParent->name() : std::string();
    // Money from merges counts only in templates whose root name contains one of the listed
    // entries.
    const bool pays = std::any_of(increaseMoneyViaCheckNeighboursScriptNames.begin(),
                                  increaseMoneyViaCheckNeighboursScriptNames.end(),
                                  [&](const std::string& n) { return root.find(n) != std::string::npos; });
    if (!pays) return;
  }
  // Not saved here: onEnable reloads from Prefs, so an amount not stored by then is lost.
  setCount(tempCount + increaseBy);
  OnCollected.invoke();
}

void CollectedPiecesCounter::IncreaseCollectedCounterWithoutEffects(int increaseBy) {
  setCount(tempCount + increaseBy);
  SaveCollectedCount();
}

// With the option off the toggles are ignored; with it on, an unset toggle counts as off.
bool CollectedPiecesCounter::allowed(const plat::Ref<plat::Toggle>& t) const {
  return !onlyInvokeEventsIfToggleIsOn || (t && t->isOn());
}

void CollectedPiecesCounter::PlayAnimation() {
  if (allowed(animToggle) && animToPlay) animToPlay->play();
}

void CollectedPiecesCounter::PlayParticle() {
  if (allowed(particleToggle) && collectedEffects) collectedEffects->PlayCollectedEffect();
}

void CollectedPiecesCounter::Move() {
  if (allowed(moveToggle) && moneySpawnerUI && gameObject().activeInHierarchy()) moneySpawnerUI->setActive(true);
}

}  // namespace Vantorel
