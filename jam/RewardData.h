#pragma once
// RewardData: one entry of the gift box's reward list: a booster kind and its icon.
#include <memory>

#include "framework/PowerUpsType.h"

namespace plat {
class Sprite;
}

struct RewardData {
  PowerUpsType powerUpType = PowerUpsType::hammer;  ///< the booster granted
  std::shared_ptr<plat::Sprite> powerUpIcon;        ///< its icon
};
