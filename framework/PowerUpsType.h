#pragma once
// PowerUpsType: the six booster kinds of a jam level, in the order the gift
// box stores them. GameData::BoosterKey gives each one's stored count key.

enum class PowerUpsType {
  hammer = 0,    ///< breaks one block of the model
  cleaner = 1,   ///< empties the buffer row
  drill = 2,     ///< reveals a hidden buffer hole
  shuffle = 3,   ///< mixes the colours of the screws
  drone = 4,     ///< carries a container into a slot
  fillFull = 5,  ///< fills one docked container
};
