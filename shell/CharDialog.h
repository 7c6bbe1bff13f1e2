#pragma once
// CharDialog: the intro dialogue: a character slides in, then its speech
// bubbles, eyes and mouth appear on a fixed timeline (delayed calls on scaled
// time from the first frame) and the start button slides in last. The start
// button's action is content's wiring.
#include "platform/core/Behaviour.h"

class CharDialog : public plat::Behaviour {
  PLAT_COMPONENT(CharDialog, plat::Behaviour)

 public:
  // Timeline, seconds after the first frame.
  static constexpr float kDia1 = 1.3f, kDia2 = 4.8f, kDia3 = 10.0f, kMainMenu = 12.3f, kBgVolume = 13.75f;

  static inline plat::Ref<CharDialog> instance;  ///< set on the first frame
  plat::Ref<plat::GameObject> Dialog_1, Dialog_2, Dialog_3;  ///< speech bubbles
  plat::Ref<plat::GameObject> StartBtn;                      ///< ends the dialogue
  plat::Ref<plat::GameObject> CharMouth, CharEyes;           ///< animated parts of the character
  plat::Ref<plat::GameObject> char_img;                      ///< the character image
  plat::Ref<plat::GameObject> hand_Anim;                     ///< its animator starts with the first bubble

  void start() override;
  void Dia1();       ///< hand animator on; first bubble and mouth
  void Dia2();       ///< eyes, mouth, second bubble
  void Dia3();       ///< mouth, third bubble
  void MainMenu();   ///< the start button slides in from x = 300
  void bgvolume();   ///< mouth hidden

  static void registerOps(plat::OpTable<CharDialog>& t);
};
