#pragma once
// ShareService: the social-network library used for link sharing:
// initialisation with a hide-game handler (its dialogs cover the game),
// app activation, and a link share with a result. Callbacks arrive on the
// main thread.
#include <functional>
#include <string>

namespace plat {

/// Result of a link share.
struct ShareResult {
  bool cancelled = false;  ///< the player cancelled
  std::string error;       ///< non-empty when the share failed
  std::string postId;      ///< id of the post, when the network gives one
  /// Neither cancelled nor failed.
  bool succeeded() const { return !cancelled && error.empty(); }
};

class ShareService {
 public:
  virtual ~ShareService() = default;
  /// Starts the library; onInitialized runs when done (check isInitialized), onHideGame(isGameShown)
  /// whenever a dialog hides or uncovers the game.
  virtual void initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) = 0;
  /// Whether the library is initialised.
  virtual bool isInitialized() const = 0;
  /// Starts the library's app event logging.
  virtual void activateApp() = 0;
  /// Shares a link with a title and description; an empty address fails (logged) through done.
  virtual void shareLink(const std::string& url, const std::string& title, const std::string& description,
                         std::function<void(const ShareResult&)> done) = 0;
};

}  // namespace plat
