#pragma once
// CollectedPiecesCounter: a template's own money (0 to 999), stored per
// template and counter object, shown in a label and spent on skills and cells.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace plat {
class Animation;
class Text;
class Toggle;
}

namespace Vantorel {

class CollectedEffects;
class ShowcaseParent;

class CollectedPiecesCounter : public plat::Behaviour {
  PLAT_COMPONENT(CollectedPiecesCounter, plat::Behaviour)

 public:
  static inline plat::Ref<CollectedPiecesCounter> instance;
  plat::Event<> OnCollected;
  std::string playerPrefsPrefix = "MoneyCount_";
  plat::Event<int> OnMoneyUpdated;  ///< every change, loading included
  int tempCount = 0;
  plat::Ref<plat::Text> counter;
  plat::Ref<plat::Animation> animToPlay;
  plat::Ref<CollectedEffects> collectedEffects;
  plat::Ref<plat::GameObject> moneySpawnerUI;
  bool onlyInvokeEventsIfToggleIsOn = false;
  plat::Ref<plat::Toggle> animToggle, particleToggle, moveToggle;
  plat::Ref<ShowcaseParent> showcaseParent;
  std::vector<std::string> increaseMoneyViaCheckNeighboursScriptNames{"#2 Sort Cards", "#3 Sort Coins",
                                                                      "#4 Sort Cake", "#8 Sort Coins 2"};

  void awake() override { instance = this; }
  void onEnable() override;
  void IncreaseCollectedCounter(int increaseBy, bool isCallingFromCheckNeighboursScript);  ///< earn, not stored
  void IncreaseCollectedCounter(int increaseBy) { IncreaseCollectedCounter(increaseBy, false); }
  void IncreaseCollectedCounterWithoutEffects(int increaseBy);  ///< change and store
  int GetCurrentMoneyCount() const { return tempCount; }
  void LoadCollectedCount();
  void SaveCollectedCount();
  void PlayAnimation();
  void PlayParticle();
  void Move();
  std::string StorageKey() const;  ///< prefix + template root name + own object name
  static void registerOps(plat::OpTable<CollectedPiecesCounter>& t);

 private:
  void setCount(int v);
  bool allowed(const plat::Ref<plat::Toggle>& t) const;
};

}  // namespace Vantorel
