/*
 * Runs a share as a routine that holds isProcessing from its start until the game regains focus,
 * and ShareText ignores requests in between.
 */
#include "services/ShareNative.h"

#include "platform/core/Application.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "services/FirebaseInit.h"
#include "services/StorePage.h"

void ShareNative::registerOps(plat::OpTable<ShareNative>& t) {
  t.add("ShareSocial", &ShareNative::ShareSocial);
  t.add("ShareText", &ShareNative::ShareText);
}

void ShareNative::awake() {
  instance = this;
  // Takes the current state at creation; onApplicationFocus keeps it up to date afterwards.
  isFocus = plat::Application::isFocused();
}

void ShareNative::ShareSocial() { ShareText(); }

void ShareNative::ShareText() {
  if (isProcessing) return;
  startRoutine(ShareTextInAndroid());
}

plat::Routine ShareNative::ShareTextInAndroid() {
  const std::string& product = plat::Application::productName();
  const std::string subject = "Play " + product + " on your phone";
  const std::string text = "Get  " + product + "  game from this link: " + StorePage::address();
  isProcessing = true;
  // In the editor neither the event nor the chooser is started, but the waits below still run and
  // end the share.
  if (plat::Application::platform() != plat::PlatformKind::Editor) {
    if (FirebaseInit::instance) FirebaseInit::instance->ShareAnalytics();
    plat::ShareIntent intent;
    intent.action = plat::ShareIntent::kActionSend;
    intent.type = "text/plain";
    intent.extras = {{plat::ShareIntent::kExtraSubject, subject}, {plat::ShareIntent::kExtraText, text}};
    plat::DeviceServices::current().bridge().startShareChooser(intent, "Share your high score");
  }
  // Without this frame isFocus could still be true from before the chooser, and the wait below
  // would end at once.
  co_await plat::nextFrame();  // the chooser takes the focus away from the next frame on
  co_await plat::waitUntil([this] { return isFocus; });
  isProcessing = false;
}
