#pragma once
// FortuneSpinWheel: the prize wheel of the main menu. One free spin per local
// date and extra spins earned by rewarded ads. A spin starts at a random
// speed, slows down in two stages and stops on one of eight 45-degree slots;
// a second later the won prize is shown for two seconds and paid, and the
// wheel resets. Only the wheel's own start begins a spin. Leaving the page
// during a spin or before the prize was paid finishes the spin where it
// would have stopped and pays that prize at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace plat {
class Button;
class Image;
class Text;
}  // namespace plat

namespace Pellow::FortuneSpinWheel {

class RewardData;

class FortuneSpinWheel : public plat::Behaviour {
  PLAT_COMPONENT(FortuneSpinWheel, plat::Behaviour)

 public:
  static constexpr int kSlots = 8;               ///< slots on the wheel
  static constexpr float kSlotDegrees = 45;      ///< each slot's arc
  static constexpr float kMinStartSpeed = 4;     ///< start speed range
  static constexpr float kMaxStartSpeed = 14;
  static constexpr float kFastSlowdown = 4;      ///< speed lost a second above kSlowSpeed
  static constexpr float kSlowSlowdown = 0.3f;   ///< speed lost a second at or below it
  static constexpr float kSlowSpeed = 2;
  static constexpr float kDegreesPerSpeed = 100; ///< degrees a second at speed 1
  static constexpr float kFinishStep = 1.0f / 60;///< frame step of a spin finished off screen
  static constexpr const char* kLastSpinDateKey = "LastSpinDate";

  std::vector<std::shared_ptr<RewardData>> m_RewardData;  ///< the prizes; slot i = entry i
  plat::Ref<plat::Image> m_CircleBase;                     ///< the turning wheel
  std::vector<plat::Ref<plat::Image>> m_RewardPictures;    ///< per slot its picture
  std::vector<plat::Ref<plat::Text>> m_RewardCounts;       ///< per slot its count label
  plat::Ref<plat::GameObject> m_RewardPanel;               ///< the result panel
  plat::Ref<plat::Text> m_RewardFinalText;
  plat::Ref<plat::Image> m_RewardFinalImage;
  bool m_IsSpinning = false;
  float m_SpinSpeed = 0;
  float m_Rotation = 0;       ///< degrees turned since the last reset
  int m_RewardNumber = -1;    ///< the won slot, -1 none
  bool m_HasUsedDailySpin = false;  ///< no spin is available now
  plat::Ref<plat::Button> m_SpinButton;     ///< the free spin
  plat::Ref<plat::Button> m_NewSpinButton;  ///< an extra spin for a rewarded ad

  void onEnable() override;   ///< CheckDailySpinStatus
  void start() override;      ///< pictures and count labels of the prizes
  void update() override;     ///< the turning wheel, then the won slot's pulse
  void onDisable() override;  ///< a spin under way is finished and its prize paid

  /// The free-spin button: starts a spin when one is available and none is under way.
  void StartSpin();
  /// The extra-spin button: a rewarded ad whose reward is one extra spin.
  void StartExtraSpin_withAD();
  /// Grant of the rewarded ad: one extra spin more, the buttons redrawn, saved.
  void RewardSpin();
  /// Whether a spin is available (a new date or a saved extra spin); shows the matching button.
  void CheckDailySpinStatus();
  /// Back to rest: no rotation, no won slot, the buttons as available, the result hidden.
  void Reset();

  /// The slot under the pointer after turning `rotation` degrees clockwise (0..7).
  static int SlotFor(float rotation);
  /// The speed after one frame of dt.
  static float Slowed(float speed, float dt);
  /// Today's local date as "yyyyMMdd".
  static std::string Today();

  static void registerOps(plat::OpTable<FortuneSpinWheel>& t);

 private:
  void beginSpin();
  void turn(float dt);
  void showButtons();
  void land();
  void pay();
  plat::Routine ShowReward(float delay);

  bool prizeOwed_ = false;  // a spin stopped on a prize that is not paid yet
  plat::RoutineHandle result_;
};

}  // namespace Pellow::FortuneSpinWheel
