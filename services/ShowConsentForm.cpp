/*
 * Connects the privacy button to the consent service. The button's state is set from the service's
 * answers, after the form's callback or through UpdatePrivacyButton.
 */
#include "services/ShowConsentForm.h"

#include "platform/base/Log.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"

namespace Corvane {

namespace {
plat::ConsentService& consent() { return plat::DeviceServices::current().consent(); }
}  // namespace

void ShowConsentForm::registerOps(plat::OpTable<ShowConsentForm>& t) {
  t.add("ShowPrivacyOptionsForm", &ShowConsentForm::ShowPrivacyOptionsForm);
  t.add("UpdatePrivacyButton", &ShowConsentForm::UpdatePrivacyButton);
}

void ShowConsentForm::start() {
  if (!_privacyButton) return;
  _privacyButton->onClick().addListener([self = plat::Ref<ShowConsentForm>(this)] {
    if (self) self->ShowPrivacyOptionsForm();
  });
}

// The callback holds a handle that onDestroy releases, so a late answer finds no live form and
// skips the button. An error with a message is logged even then.
void ShowConsentForm::ShowPrivacyOptionsForm() {
  consent().loadAndShowFormIfRequired([self = life_.of(this)](const std::optional<plat::ConsentError>& err) {
    if (err && !err->message.empty()) plat::Log::error("consent form: ", err->message);
    ShowConsentForm* form = CallbackHandle<ShowConsentForm>::live(self);
    if (form && form->_privacyButton)
      form->_privacyButton->setInteractable(consent().privacyOptions() == plat::PrivacyOptionsStatus::Required);
  });
}

// Asks for the consent status, whereas the form's callback asks for the privacy options status;
// the two can differ.
void ShowConsentForm::UpdatePrivacyButton() {
  if (_privacyButton) _privacyButton->setInteractable(consent().status() == plat::ConsentStatus::Required);
}

}  // namespace Corvane
