#pragma once
// ShareNative: opens the system share chooser with a text naming the game and
// carrying its store page address, after reporting the "share" event. One
// share at a time: it ends when the game has the focus again.
#include "platform/core/Behaviour.h"

class ShareNative : public plat::Behaviour {
  PLAT_COMPONENT(ShareNative, plat::Behaviour)

 public:
  static inline plat::Ref<ShareNative> instance;
  bool isFocus = true;        ///< the game has the input focus, as last reported
  bool isProcessing = false;  ///< a share is in progress

  void awake() override;
  void onApplicationFocus(bool focus) override { isFocus = focus; }
  void ShareSocial();         ///< the share button
  void ShareText();           ///< starts a share unless one is in progress
  plat::Routine ShareTextInAndroid();
  static void registerOps(plat::OpTable<ShareNative>& t);
};
