/*
 * Ties the rating popup to one stored flag: ShowRateUs opens it only while the flag is 0 and
 * OnRate sets it to 1. Closing without rating leaves the flag alone, so the popup can appear
 * again.
 */
#include "services/RateUs.h"

#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "services/AdController.h"
#include "services/StorePage.h"

void RateUs::registerOps(plat::OpTable<RateUs>& t) {
  t.add("ShowRateUs", &RateUs::ShowRateUs);
  t.add("OnRate", &RateUs::OnRate);
  t.add("Close", &RateUs::Close);
}

void RateUs::ShowRateUs() {
  if (Vantorel::GameData::RateUs() != 0) return;
  if (mainObject) mainObject->setActive(true);
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->OpenRatePage();
}

void RateUs::OnRate() {
  Vantorel::GameData::SetRateUs(1);
  // The facade opens the store page; without one the page still opens.
  if (AdController::instance) AdController::instance->RateUs();
  else plat::Application::openUrl(StorePage::address());
  Close();
  // Saves explicitly, so the answer doesn't wait for a later save.
  plat::Prefs::save();
}

void RateUs::Close() {
  if (mainObject) mainObject->setActive(false);
}
