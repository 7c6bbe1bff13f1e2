#pragma once
// GifBoxHandler: the gift box opened after a won level. The claim button plays
// the box's opening clip; its event draws one booster from the reward list
// (an entry listed twice is twice as likely), shows it rising out of the box
// and adds one to its count through GameData. One claim grants once, however
// often the event fires; an empty list grants nothing and shows the close
// button. Closing leads on to the rating prompt.
#include <string>
#include <vector>

#include "jam/RewardData.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace plat {
class Animator;
class Image;
class Text;
}  // namespace plat

class GifBoxHandler : public plat::Behaviour {
  PLAT_COMPONENT(GifBoxHandler, plat::Behaviour)

 public:
  static constexpr float kClaimDelay = 0.5f;       ///< the claim button shows this long after opening (real time)

  static inline plat::Ref<GifBoxHandler> Instance;  ///< the gift box of the current level scene
  plat::Ref<plat::GameObject> mainObject;           ///< the popup root
  plat::Ref<plat::GameObject> claimBtn;             ///< the claim button
  plat::Ref<plat::GameObject> closeButton;          ///< the close button, shown once the reward is revealed
  plat::Ref<plat::Animator> boxAnimator;            ///< the box's clips, bool parameter "Open"
  plat::Ref<plat::Image> giftbox;                   ///< the closed box
  plat::Ref<plat::Image> rays;                      ///< rays behind the box
  plat::Ref<plat::Image> glow;                      ///< glow behind the box
  plat::Ref<plat::Image> rewardIcon;                ///< the revealed booster's icon
  plat::Ref<plat::Text> rewardName;                 ///< the revealed booster's name
  plat::Ref<plat::Transform> rewardTransform;       ///< carries icon and name
  std::vector<RewardData> rewards;                  ///< the possible rewards
  RewardData currentReward;                         ///< the last drawn reward
  plat::Vec3 rewardStartPos;                        ///< rewardTransform's local position on the first frame

  void awake() override { Instance = this; }
  void start() override;     ///< records rewardStartPos, starts the rays and the glow
  void ShowReward();         ///< opens the popup; the claim button shows 0.5 s later, also while paused
  void CLaimReward();        ///< claim button: opens the box
  void RevealReward();       ///< the clip's event: draws, shows and grants one reward (once per claim)
  void CloseReward();        ///< close button: hides the popup, then the rating prompt
  void ResetBox();           ///< reward hidden, box opaque, "Open" false
  void AnimateRays();
  void AnimateGlow();
  static std::string RewardName(PowerUpsType type);  ///< HAMMER, CLEANER, DRILL, SHUFFLE, DRONE, FILLFULL
  static void registerOps(plat::OpTable<GifBoxHandler>& t);

 private:
  plat::Routine showClaimLater();
  bool claimOpen_ = false;  // a claim waits for its reveal
};
