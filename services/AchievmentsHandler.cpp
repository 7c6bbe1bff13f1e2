#include "services/AchievmentsHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

void AchievmentsHandler::awake() {
  Instance = this;
  gameObject().runtime().dontDestroyOnLoad(&gameObject());
}

void AchievmentsHandler::UpdateAchievementProgress(int index, int step) { progressReports.emplace_back(index, step); }

void AchievmentsHandler::PushCoins(long long score) { pushedScores.push_back(score); }
