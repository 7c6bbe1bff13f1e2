#pragma once
// MenuBanner: the bottom banner the menu panels (achievements, leaderboard)
// show while they are open and remove when they close, through the
// advertisement facade; without the facade nothing happens.
class MenuBanner {
 public:
  /// Shows the standard banner at the bottom.
  static void show();
  /// Removes the standard banner.
  static void destroy();
};
