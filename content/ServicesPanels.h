#pragma once
// ServicesPanels: content of the game's services: the persistent services
// object (game services with the achievement list, analytics, push
// messages), the achievements and leaderboard pages of the main menu, the
// update popup with the remote settings reader, the rating popup and the
// share components. Pages are built inactive under a given parent.
#include <string>

namespace plat {
class Button;
class GameObject;
class Object;
class Runtime;
class Transform;
}  // namespace plat
class AchievmentsHandler;
class JsonReader;
class LeaderboardManager;
class RateUs;
class ShareNative;

class ServicesPanels {
 public:
  /// One achievement of the game's list.
  struct Achievement {
    const char* title;  ///< shown beside the progress
    int target;         ///< progress to complete
    int rewardCoins;    ///< paid on claim (and added to the total score on completion)
  };
  /// The achievement list, by index (the level flow reports 0, 1, 3 and 4, the social pages 2).
  static constexpr Achievement kAchievements[] = {{"Clear 3 levels", 3, 100},
                                                  {"Clear 3 flat levels", 3, 150},
                                                  {"Visit our pages", 3, 200},
                                                  {"Clear 6 levels", 6, 250},
                                                  {"Clear 25 3D levels", 25, 500}};
  static constexpr int kRows = 10;  ///< leaderboard rows

  /// The services object, kept across scene loads by its components: game services, analytics, push messages.
  static plat::GameObject* buildServices(plat::Runtime& rt);
  /// The achievements page under parent, wired into the handler (panel, coin label, buttons, progress labels).
  static plat::GameObject* buildAchievementsPage(plat::Runtime& rt, plat::Transform& parent, AchievmentsHandler& handler);
  /// The leaderboard page under parent with its manager, tabs, rows, the player's line and the share button.
  static LeaderboardManager* buildLeaderboardPage(plat::Runtime& rt, plat::Transform& parent);
  /// The update popup under parent; its buttons call "Updateapp" and "CloseUpdatepop" on facade (none: unbound).
  static plat::GameObject* buildUpdatePopup(plat::Runtime& rt, plat::Transform& parent, plat::Object* facade);
  /// The remote settings reader on host, opening popup for a newer version.
  static JsonReader* addRemoteSettings(plat::GameObject& host, plat::GameObject* popup);
  /// The rating popup under parent with its component.
  static RateUs* buildRatePopup(plat::Runtime& rt, plat::Transform& parent);
  /// The native share component on host; button (may be none) calls it.
  static ShareNative* addNativeShare(plat::GameObject& host, plat::Button* button);
};
