#pragma once
// ScriptedShareService: link sharing under test control: the test answers the
// initialisation and each share, and raises the hide-game handler. Answers pass
// through a worker thread to the main thread's next frame.
#include <deque>
#include <memory>

#include "platform/services/ScriptedChannel.h"
#include "platform/services/ShareService.h"

namespace plat {

class ScriptedShareService : public ShareService {
 public:
  /// Answers go through dispatcher.
  explicit ScriptedShareService(std::shared_ptr<MainThreadDispatcher> dispatcher)
      : channel_(std::move(dispatcher), "scripted share") {}
  void initialize(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) override;
  bool isInitialized() const override { return *initialized_; }
  void activateApp() override { calls().record("activateApp"); }
  void shareLink(const std::string& url, const std::string& title, const std::string& description,
                 std::function<void(const ShareResult&)> done) override;

  /// Answers the pending initialisation; false when none pends.
  bool completeInitialize(bool ok);
  /// Raises the hide-game handler (isGameShown false: a dialog covers the game); false before initialize.
  bool hideGame(bool isGameShown);
  /// Answers the oldest pending share; false when none pends.
  bool completeShare(ShareResult result);
  /// The calls recorded so far.
  CallLog& calls() { return channel_.calls(); }
  /// Waits until the worker handed every answer to the dispatcher.
  void flush() { channel_.flush(); }

 private:
  ScriptedChannel channel_;
  std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
  std::deque<std::function<void()>> inits_;
  std::function<void(bool)> onHideGame_;
  std::deque<std::function<void(const ShareResult&)>> shares_;
};

}  // namespace plat
