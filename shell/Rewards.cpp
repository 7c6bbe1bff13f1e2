/*
 * Opens a social page and pays for it once. The four button operations differ only in the key and
 * address they give visit, which plays the click sound, opens the page, checks the key's stored
 * mark and hands coins and mark to the inherited pay.
 */
#include "shell/Rewards.h"

#include "framework/SoundsManagerForTemplate.h"
#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/services/DeviceServices.h"
#include "services/AchievmentsHandler.h"

namespace {
const plat::ServiceSettings& settings() { return plat::DeviceServices::current().settings(); }
}  // namespace

void Rewards::registerOps(plat::OpTable<Rewards>& t) {
  t.add("OpenFacebookUrl", &Rewards::OpenFacebookUrl);
  t.add("OpenYoutubeUrl", &Rewards::OpenYoutubeUrl);
  t.add("Twitter", &Rewards::Twitter);
  t.add("OpenInstaLink", &Rewards::OpenInstaLink);
  // The cast picks the int form of the inherited AddCoins and types it as a member of Rewards.
  t.add("AddCoins", static_cast<void (Rewards::*)(int)>(&Rewards::AddCoins));
}

void Rewards::OpenFacebookUrl() { visit("Facebook", settings().facebookPageAddress); }
void Rewards::OpenYoutubeUrl() { visit("Youtube", settings().youtubePageAddress); }
void Rewards::Twitter() { visit("Twitter", settings().twitterPageAddress); }
void Rewards::OpenInstaLink() { visit("Insta", settings().instagramPageAddress); }

void Rewards::visit(const char* key, const std::string& url) {
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  plat::Log::info("Rewards: opening the ", key, " page");
  if (!plat::DeviceServices::current().opener().open(url)) {
    plat::Log::warning("Rewards: the ", key, " page could not be opened; nothing is paid");
    return;
  }
  // A nonzero mark means this page has already paid, so later visits still open it but earn
  // nothing.
  if (plat::Prefs::getInt(key, 0) != 0) return;
  // The mark is set in the callback given to pay, not before it. The captured pointer stays valid
  // because the callers pass string literals.
  pay(kReward, [key] { plat::Prefs::setInt(key, 1); });
}

void Rewards::afterPayment() {
  if (AchievmentsHandler::Instance) AchievmentsHandler::Instance->UpdateAchievementProgress(2, 1);
}
