#pragma once
// Plain values of the game-services platform: sign-in results, profiles, the
// local player, leaderboard scores and score pages.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

/// Result of the platform sign-in.
enum class SignInStatus { Success, Canceled, InternalError };
/// Name of a status, for messages.
const char* signInStatusName(SignInStatus status);
/// Where a score page starts.
enum class LeaderboardStart { TopScores, PlayerCentered };
/// Which players a page covers.
enum class LeaderboardCollection { Public, Social };
/// The time span of the scores.
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

/// A player's public profile.
struct UserProfile {
  std::string id;                  ///< platform user id
  std::string name;                ///< display name
  int imageWidth = 0;              ///< picture width (0: no picture)
  int imageHeight = 0;             ///< picture height
  std::vector<uint8_t> imageRgba;  ///< picture pixels, RGBA rows from the top
  /// Whether the profile carries a picture.
  bool hasImage() const { return imageWidth > 0 && imageHeight > 0 && !imageRgba.empty(); }
};

/// The signed-in player of this device.
struct LocalPlayer {
  bool authenticated = false;         ///< signed in
  UserProfile profile;                ///< own profile
  std::vector<UserProfile> friends;   ///< friends, once loaded
};

/// One score on a leaderboard.
struct LeaderboardScore {
  std::string userId;  ///< whose score
  int64_t value = 0;   ///< the score
  int64_t rank = -1;   ///< 1-based rank, -1 unranked
};

/// Parameters of a score page request.
struct ScorePageRequest {
  std::string boardId;                                           ///< leaderboard
  LeaderboardStart start = LeaderboardStart::TopScores;          ///< where the page starts
  int rowCount = 10;                                             ///< scores wanted
  LeaderboardCollection collection = LeaderboardCollection::Public;  ///< which players
  LeaderboardTimeSpan timeSpan = LeaderboardTimeSpan::AllTime;   ///< span
};

/// One page of scores.
struct ScorePage {
  bool valid = false;                            ///< the request succeeded
  std::string boardId;                           ///< leaderboard
  std::vector<LeaderboardScore> scores;          ///< scores, best first
  std::optional<LeaderboardScore> playerScore;   ///< the local player's own score, when known
};

}  // namespace plat
