/*
 * Two ways out of the intro, the player's loop-point event and a real-time timeout, meet in one
 * handler, whose flag lets just the first arrival load the menu.
 */
#include "shell/Load_Menu_scene.h"

#include "platform/audio/VideoPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

void Load_Menu_scene::registerOps(plat::OpTable<Load_Menu_scene>& t) {
  t.add("OnVideoFinished", &Load_Menu_scene::OnVideoFinished);
}

void Load_Menu_scene::start() {
  float length = 0;
  if (videoplayer) {
    videoplayer->play();
    // The listener may fire after this component is gone, so it holds a Ref and tests it before
    // the call.
    plat::Ref<Load_Menu_scene> self(this);
    plat::Ref<plat::VideoPlayer> vp = videoplayer;
    videoplayer->loopPointReached.addListener([self, vp] {
      if (self) self->OnVideoFinished(vp.get());
    });
    length = static_cast<float>(videoplayer->length());
  } else {
    plat::Log::error("Load_Menu_scene: no video player");
  }
  // Without a player the length stays 0 and the menu loads after 3 s; a 5 s clip allows 8 s.
  startRoutine(Timeout(length + kGraceSeconds));
}

plat::Routine Load_Menu_scene::Timeout(float seconds) {
  co_await plat::waitUnscaled(seconds);
  if (finished_) co_return;
  plat::Log::warning("Load_Menu_scene: the video did not report its end; leaving the intro");
  OnVideoFinished(videoplayer.get());
}

void Load_Menu_scene::OnVideoFinished(plat::VideoPlayer*) {
  if (finished_) return;
  finished_ = true;
  plat::Log::info("Video finished, loading next scene...");
  gameObject().runtime().scenes().load("Main_Menu");
}
