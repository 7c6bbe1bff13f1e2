#pragma once
// Score_Txts: the score and coin labels of the result panels.
#include "platform/core/Behaviour.h"

namespace plat {
class Text;
}

class Score_Txts : public plat::Behaviour {
  PLAT_COMPONENT(Score_Txts, plat::Behaviour)

 public:
  static inline plat::Ref<Score_Txts> instance;
  plat::Ref<plat::Text> LvlComText;     ///< total score on the cleared panel
  plat::Ref<plat::Text> LvlFailText;    ///< total score on the failed panel
  plat::Ref<plat::Text> LC_coins_txt;   ///< coins on the cleared panel
  plat::Ref<plat::Text> Lf_coins_txt;   ///< coins on the failed panel
  plat::Ref<plat::GameObject> Rotate_Model;  ///< the turning help
  void awake() override { instance = this; }
};
