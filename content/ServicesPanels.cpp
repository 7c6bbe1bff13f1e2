/*
 * Builds the service components and their panels, and hands the components pointers to the widgets
 * they work on. Buttons reach their handlers through operation names, so renaming an operation
 * means changing the string here too. The handlers live on objects other than the panels they
 * control, so hiding a panel does not switch its handler off. buildServices must fill the
 * achievement list before buildAchievementsPage runs, because the page stores its progress labels
 * in that list's entries. Where a component's fields must be ready before it wakes, its object is
 * held inactive while they are set.
 */
#include "content/ServicesPanels.h"

#include "content/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"
#include "services/FacebookShare.h"
#include "services/FirebaseInit.h"
#include "services/FirebaseNotificationHandler.h"
#include "services/JsonReader.h"
#include "services/LeaderboardManager.h"
#include "services/RateUs.h"
#include "services/ShareNative.h"

using plat::GameObject;
using plat::Vec2;

namespace {

const plat::Color kPanel(0.08f, 0.1f, 0.18f, 0.96f);
const plat::Color kRow(0.16f, 0.2f, 0.32f, 1);
const plat::Color kHighlight(1, 0.8f, 0.2f, 1);
constexpr float kW = SceneUi::kWidth;
constexpr float kH = SceneUi::kHeight;

// The panel is returned active; the builders hide it themselves once its children are in place.
GameObject* page(plat::Runtime& rt, const std::string& name, plat::Transform& parent) {
  GameObject* go = SceneUi::fill(rt, name, parent);
  auto* bg = go->addComponent<plat::Image>();
  bg->setColor(kPanel);
  return go;
}

}  // namespace

GameObject* ServicesPanels::buildServices(plat::Runtime& rt) {
  GameObject* go = rt.createObject("Services");
  go->setActive(false);  // fields first, then the components wake
  auto* ach = go->addComponent<AchievmentsHandler>();
  // Entries keep the order of kAchievements, since the page and its claim buttons address them by
  // index. The progress label is set later by buildAchievementsPage.
  for (const Achievement& a : kAchievements) ach->achievementConfig.push_back({a.target, a.rewardCoins, "", {}});
  go->addComponent<FirebaseInit>();
  go->addComponent<FirebaseNotificationHandler>();
  go->setActive(true);
  return go;
}

GameObject* ServicesPanels::buildAchievementsPage(plat::Runtime& rt, plat::Transform& parent, AchievmentsHandler& h) {
  GameObject* panel = page(rt, "AchievementsPanel", parent);
  SceneUi::label(rt, "Title", panel->transform(), Vec2(kW / 2, kH - 220), "Achievements", 80);
  h.coinsText = SceneUi::label(rt, "Coins", panel->transform(), Vec2(kW / 2, kH - 340), "0", 56);
  h.AchievmentsUI = panel;
  // Dropping buttons of an earlier page keeps position i in this list equal to achievement i when
  // the page is built again for the same handler.
  h.AchievementButton.clear();
  const size_t count = std::size(kAchievements);
  for (size_t i = 0; i < count; ++i) {
    // Rows are 260 high and 300 apart, leaving gaps of 40. The first is centred at 1780 and the
    // fifth at 580, so the list ends at 450, above the Close button whose top is at 270.
    const float y = kH - 560 - static_cast<float>(i) * 300;
    GameObject* row = SceneUi::image(rt, "Achievement" + std::to_string(i), panel->transform(), Vec2(kW / 2, y),
                                     Vec2(960, 260), kRow, false);
    SceneUi::label(rt, "Name", row->transform(), Vec2(300, 170), kAchievements[i].title, 44);
    plat::Text* progress = SceneUi::label(rt, "Progress", row->transform(), Vec2(300, 80), "0/0", 44);
    // The row index travels as the click's argument and tells the handler which achievement to
    // pay, so rows must not be reordered on their own.
    plat::Button* claim = SceneUi::button(rt, "Claim", row->transform(), Vec2(760, 130), "Claim", &h,
                                          "ClaimAchievment", static_cast<int>(i));
    claim->gameObject().setActive(false);  // shown once the achievement is complete
    h.AchievementButton.push_back(&claim->gameObject());
    // A handler with a shorter configuration still gets all its rows, but the surplus ones have no
    // entry to hold their progress label.
    if (i < h.achievementConfig.size()) h.achievementConfig[i].text = progress;
  }
  SceneUi::button(rt, "Close", panel->transform(), Vec2(kW / 2, 200), "Close", &h, "Close");
  panel->setActive(false);
  return panel;
}

LeaderboardManager* ServicesPanels::buildLeaderboardPage(plat::Runtime& rt, plat::Transform& parent) {
  GameObject* panel = page(rt, "LeaderboardPanel", parent);
  GameObject* host = rt.createObject("Leaderboard", &parent);
  // The manager's object stays inactive until the end of this method, so the component does not
  // wake with half-filled lists.
  host->setActive(false);
  auto* lb = host->addComponent<LeaderboardManager>();
  lb->LeaderboardUI = panel;
  SceneUi::label(rt, "Title", panel->transform(), Vec2(kW / 2, kH - 200), "Leaderboard", 80);
  // Tabs in the order of their indices: daily, weekly, friends, all time.
  const struct {
    const char* caption;
    const char* op;
  } tabs[] = {{"Daily", "showDailyLB"}, {"Weekly", "showWeeklyLB"}, {"Friends", "showFrnds"}, {"All time", "showAllTimeLB"}};
  for (int k = 0; k < 4; ++k) {
    const Vec2 at(150 + 260.0f * static_cast<float>(k), kH - 360);
    GameObject* hl = SceneUi::image(rt, std::string("Highlight") + tabs[k].caption, panel->transform(), at,
                                    Vec2(250, 150), kHighlight, false);
    hl->setActive(false);
    // lbtype and lbtypeTxt are parallel lists: index k is the same tab in both, so one push
    // without the other would shift the later tabs.
    lb->lbtype.push_back(hl->getComponent<plat::Image>());
    // The caption is left empty so that the button makes no label itself; the tab's label is made
    // separately because its pointer is needed. (180, 70) is the middle of the default 360 by 140
    // button.
    plat::Button* b = SceneUi::button(rt, std::string("Tab") + tabs[k].caption, panel->transform(), at, "", lb, tabs[k].op);
    lb->lbtypeTxt.push_back(SceneUi::label(rt, "Label", b->transform(), Vec2(180, 70), tabs[k].caption, 40));
  }
  lb->Lbinfo = SceneUi::label(rt, "Info", panel->transform(), Vec2(kW / 2, kH - 500), "", 44);
  for (int j = 0; j < kRows; ++j) {
    const float y = kH - 640 - static_cast<float>(j) * 130;
    GameObject* row = SceneUi::image(rt, "Row" + std::to_string(j), panel->transform(), Vec2(kW / 2, y), Vec2(960, 115),
                                     kRow, false);
    // Ranks, img, names, xp and LbObj each gain one element per pass, so index j means the same
    // row in all five. The rank text starts at 1 for j = 0.
    lb->Ranks.push_back(SceneUi::label(rt, "Rank", row->transform(), Vec2(80, 58), std::to_string(j + 1), 44));
    lb->img.push_back(SceneUi::image(rt, "Picture", row->transform(), Vec2(200, 58), Vec2(90, 90), plat::Color::white(),
                                     false)->getComponent<plat::Image>());
    lb->names.push_back(SceneUi::label(rt, "Name", row->transform(), Vec2(480, 58), "", 44));
    lb->xp.push_back(SceneUi::label(rt, "Score", row->transform(), Vec2(820, 58), "", 44));
    lb->LbObj.push_back(row);
  }
  // The player's own line has single fields instead of list entries, so code walking the row lists
  // does not touch it.
  GameObject* mine = SceneUi::image(rt, "YourLine", panel->transform(), Vec2(kW / 2, 420), Vec2(960, 130), kHighlight, false);
  lb->your_Ranks = SceneUi::label(rt, "Rank", mine->transform(), Vec2(100, 65), "Unranked", 40);
  lb->your_img = SceneUi::image(rt, "Picture", mine->transform(), Vec2(250, 65), Vec2(90, 90), plat::Color::white(), false)
                     ->getComponent<plat::Image>();
  lb->your_names = SceneUi::label(rt, "Name", mine->transform(), Vec2(500, 65), "", 44);
  lb->your_xp = SceneUi::label(rt, "Score", mine->transform(), Vec2(830, 65), "", 44);
  // The share button shares the store page with the score; the remote settings decide whether it shows.
  GameObject* shareHost = rt.createObject("ScoreShare", &panel->transform());
  // Held inactive until the button and texts are assigned, so the share component finds them when
  // it wakes.
  shareHost->setActive(false);
  auto* fb = shareHost->addComponent<FacebookShare>();
  plat::Button* share = SceneUi::button(rt, "Share", panel->transform(), Vec2(780, 200), "Share", fb, "ShareOnFB");
  fb->shareButton = share;
  fb->shareTitle = "My Screw Jam score:";
  fb->shareDescription = "Can you beat it?";
  // This comes before the panel is hidden. Under an active parent the share component therefore
  // wakes now, not when the page is first opened.
  shareHost->setActive(true);
  lb->Sharebtn = &share->gameObject();
  SceneUi::button(rt, "Close", panel->transform(), Vec2(300, 200), "Close", lb, "closeLB");
  panel->setActive(false);
  // Last step: the manager wakes with its panel already hidden and its lists complete.
  host->setActive(true);
  return lb;
}

GameObject* ServicesPanels::buildUpdatePopup(plat::Runtime& rt, plat::Transform& parent, plat::Object* facade) {
  GameObject* popup = page(rt, "AppUpdatePopup", parent);
  SceneUi::label(rt, "Message", popup->transform(), Vec2(kW / 2, kH / 2 + 200), "A new version is available", 56);
  // The facade is a plain Object, so the compiler cannot check that it has these operations; the
  // names must match by hand. Without a facade both buttons show but do nothing.
  SceneUi::button(rt, "Update", popup->transform(), Vec2(kW / 2 - 220, kH / 2 - 100), "Update", facade,
                  facade ? "Updateapp" : "");
  SceneUi::button(rt, "Later", popup->transform(), Vec2(kW / 2 + 220, kH / 2 - 100), "Later", facade,
                  facade ? "CloseUpdatepop" : "");
  popup->setActive(false);
  return popup;
}

JsonReader* ServicesPanels::addRemoteSettings(GameObject& host, GameObject* popup) {
  // The host's own state is remembered so that an inactive host is not switched on as a side
  // effect. An active host is briefly off, along with its other components, so that the popup is
  // assigned before the reader wakes.
  const bool wasActive = host.activeSelf();
  host.setActive(false);
  auto* reader = host.addComponent<JsonReader>();
  reader->AppUpdatePopup = popup;
  host.setActive(wasActive);
  return reader;
}

RateUs* ServicesPanels::buildRatePopup(plat::Runtime& rt, plat::Transform& parent) {
  GameObject* popup = page(rt, "RatePopup", parent);
  // The component sits beside the popup, not on it, so its object stays active while the popup is
  // hidden.
  GameObject* host = rt.createObject("Rating", &parent);
  auto* rate = host->addComponent<RateUs>();
  rate->mainObject = popup;
  SceneUi::label(rt, "Message", popup->transform(), Vec2(kW / 2, kH / 2 + 200), "Enjoying Screw Jam? Rate us!", 56);
  SceneUi::button(rt, "Rate", popup->transform(), Vec2(kW / 2 - 220, kH / 2 - 100), "Rate", rate, "OnRate");
  SceneUi::button(rt, "Later", popup->transform(), Vec2(kW / 2 + 220, kH / 2 - 100), "Later", rate, "Close");
  popup->setActive(false);
  return rate;
}

ShareNative* ServicesPanels::addNativeShare(GameObject& host, plat::Button* button) {
  auto* share = host.addComponent<ShareNative>();
  // The binding is added to those the button already has, so calling this twice for one button
  // makes a click share twice. With no button the caller must trigger the returned component
  // itself.
  if (button) button->onClick().addBinding(plat::Ref<plat::Object>(share), "ShareSocial");
  return share;
}
