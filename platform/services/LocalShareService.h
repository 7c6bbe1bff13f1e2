#pragma once
// LocalShareService: initialises in the next frame and logs each share, which
// succeeds (no post id).
#include <memory>

#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/ShareService.h"

namespace plat {

class LocalShareService : public ShareService {
 public:
  /// Completions go through dispatcher.
  explicit LocalShareService(std::shared_ptr<MainThreadDispatcher> dispatcher) : dispatcher_(std::move(dispatcher)) {}
  void initialize(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) override;
  bool isInitialized() const override { return *initialized_; }
  void activateApp() override;
  void shareLink(const std::string& url, const std::string& title, const std::string& description,
                 std::function<void(const ShareResult&)> done) override;

 private:
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);  // shared with the queued completion
};

}  // namespace plat
