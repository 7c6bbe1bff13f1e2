#pragma once
// ShowConsentForm: the privacy button's component. A click opens the consent
// form again when consent is required; afterwards the button stays usable
// exactly when the consent library says privacy options must be offered.
#include "platform/core/Behaviour.h"
#include "services/CallbackHandle.h"

namespace plat {
class Button;
}

namespace Corvane {

class ShowConsentForm : public plat::Behaviour {
  PLAT_COMPONENT(ShowConsentForm, plat::Behaviour)

 public:
  plat::Ref<plat::Button> _privacyButton;  ///< the privacy button; may be none

  /// Makes a click of the button call ShowPrivacyOptionsForm.
  void start() override;
  /// Loads and shows the consent form if required; when it closes (or cannot show) logs the error, if any,
  /// and makes the button interactable exactly when privacy options are required.
  void ShowPrivacyOptionsForm();
  /// Makes the button interactable exactly when consent is required.
  void UpdatePrivacyButton();

  void onDestroy() override { life_.release(this); }

  static void registerOps(plat::OpTable<ShowConsentForm>& t);

 private:
  CallbackHandle<ShowConsentForm> life_;  // what the consent library's callback holds
};

}  // namespace Corvane
