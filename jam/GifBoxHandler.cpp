#include "jam/GifBoxHandler.h"

#include "platform/core/GameObject.h"

void GifBoxHandler::ShowReward() {
  ++rewardsShown;
  if (rewardPanel) rewardPanel->setActive(true);
}
