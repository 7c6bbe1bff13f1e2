#pragma once
// NonColoredLastScrewPopUp: the buttons of the slot-unlock rescue offered when
// the buffer row is full. Watching the video opens a slot and brings a
// container of the last buffered screw's colour; closing loses the level.
#include "platform/core/Behaviour.h"

class NonColoredLastScrewPopUp : public plat::Behaviour {
  PLAT_COMPONENT(NonColoredLastScrewPopUp, plat::Behaviour)

 public:
  void onEnable() override;   ///< logs the screws seated in the buffer row
  void WatchVideo_NCLSP();    ///< asks for the video; its grant raises the rescue colour flag and opens a slot
  void close();               ///< hides the offer and fails the level, unless the buffer row has room again
  static void registerOps(plat::OpTable<NonColoredLastScrewPopUp>& t);
};
