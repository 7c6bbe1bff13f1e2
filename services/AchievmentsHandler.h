#pragma once
// AchievmentsHandler: the persistent game-services component: sign-in,
// achievement progress and the leaderboard score.
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

class AchievmentsHandler : public plat::Behaviour {
  PLAT_COMPONENT(AchievmentsHandler, plat::Behaviour)

 public:
  static inline plat::Ref<AchievmentsHandler> Instance;
  std::vector<std::pair<int, int>> progressReports;  ///< (index, step) of each report, newest last
  std::vector<long long> pushedScores;               ///< leaderboard scores reported

  void awake() override;
  void UpdateAchievementProgress(int index, int step);
  void PushCoins(long long score);
};
