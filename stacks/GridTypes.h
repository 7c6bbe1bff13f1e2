#pragma once
// GridTypes: a shared data asset naming one cell (or piece) template per
// board shape; generators and containers fall back to it for templates they
// were not given.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class GridTypes {
 public:
  /// Board and piece shapes (stored in level data by value).
  enum class GridType : int { Square = 0, Hexagon = 1, Rectangle = 2, Coin = 3 };
  plat::Ref<plat::GameObject> gridPrefabSquare, gridPrefabHexagon, gridPrefabRectangle, gridPrefabCoin;
  /// The template of a shape (square for values outside the enumeration).
  const plat::Ref<plat::GameObject>& ForType(GridType type) const {
    switch (type) {
      case GridType::Hexagon: return gridPrefabHexagon;
      case GridType::Rectangle: return gridPrefabRectangle;
      case GridType::Coin: return gridPrefabCoin;
      default: return gridPrefabSquare;
    }
  }
};

using GridTypesRef = std::shared_ptr<GridTypes>;

}  // namespace Vantorel
