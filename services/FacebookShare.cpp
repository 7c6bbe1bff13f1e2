/*
 * Starts the social library from awake, keeps the share button disabled until that library is
 * initialised, and shares the store link under a title built from the saved total score. Callbacks
 * hold a Ref to the component and test it before use, so an answer that comes after its
 * destruction is dropped.
 */
#include "services/FacebookShare.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "services/StorePage.h"

namespace {
plat::ShareService& network() { return plat::DeviceServices::current().share(); }
}  // namespace

void FacebookShare::registerOps(plat::OpTable<FacebookShare>& t) { t.add("ShareOnFB", &FacebookShare::ShareOnFB); }

void FacebookShare::setButton(bool on) {
  if (shareButton) shareButton->setInteractable(on);
}

void FacebookShare::awake() {
  setButton(false);
  // An already initialised library is only activated: no callback is registered on this path, so
  // the button must be enabled here.
  if (network().isInitialized()) {
    network().activateApp();
    setButton(true);
    return;
  }
  plat::Ref<FacebookShare> self(this);
  network().initialize(
      [self] {
        if (self) self->InitCallback();
      },
      [self](bool shown) {
        if (self) self->OnHideUnity(shown);
      });
}

void FacebookShare::InitCallback() {
  if (!network().isInitialized()) {
    plat::Log::error("FacebookShare: the library did not start");
    return;
  }
  network().activateApp();
  setButton(true);
}

void FacebookShare::OnHideUnity(bool isGameShown) {
  if (!isGameShown) {
    if (!hidden_) scaleBefore_ = plat::Time::timeScale();  // a second cover keeps the first scale
    hidden_ = true;
    plat::Time::setTimeScale(0);
  } else if (hidden_) {
    // Acts only after a recorded cover; a lone "shown" call would otherwise overwrite the current
    // time scale with a stale or initial scaleBefore_.
    hidden_ = false;
    plat::Time::setTimeScale(scaleBefore_);
  }
}

std::string FacebookShare::TitleWithScore(const std::string& title, float totalScore) {
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The integer cast keeps to_string
  // from printing decimals.
  const double rounded = std::nearbyint(static_cast<double>(totalScore));  // halves to even
  return title + " " + std::to_string(static_cast<long long>(rounded));
}

void FacebookShare::ShareOnFB() {
  if (!network().isInitialized()) {
    plat::Log::warning("FacebookShare: the library is not ready; nothing shared");
    return;
  }
  plat::Ref<FacebookShare> self(this);
  // With no stored score the default 0 is used, so the untouched title reads "Link Title 0".
  network().shareLink(StorePage::address(), TitleWithScore(shareTitle, plat::Prefs::getFloat("TotalScore", 0)),
                      shareDescription, [self](const plat::ShareResult& r) {
                        if (self) self->ShareCallback(r);
                      });
}

void FacebookShare::ShareCallback(const plat::ShareResult& result) {
  // Cancellation is tested first, so a cancelled result that also carries an error text is logged
  // as cancelled.
  if (result.cancelled) plat::Log::error("FacebookShare: share cancelled");
  else if (!result.error.empty()) plat::Log::error("FacebookShare: share failed: ", result.error);
  else plat::Log::info("FacebookShare: shared", result.postId.empty() ? "" : " as post " + result.postId);
}
