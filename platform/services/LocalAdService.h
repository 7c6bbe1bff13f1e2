#pragma once
// LocalAdService: advertisements on this machine. Loads of known units succeed
// after a short delay; a shown full-screen ad is an overlay that closes by
// itself after a few seconds (rewarded formats grant first); banners are
// strips whose visibility the drawing can read.
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/AdService.h"
#include "platform/services/ServiceSettings.h"

namespace plat {

class LocalAdService : public AdService {
 public:
  /// What is on screen, for drawing.
  struct Overlay {
    std::optional<AdFormat> fullScreen;                ///< the full-screen ad showing, if any
    std::vector<std::weak_ptr<BannerView>> banners;    ///< every banner created (check visible())
  };

  /// Delays and known unit ids come from settings.
  LocalAdService(std::shared_ptr<MainThreadDispatcher> dispatcher, const ServiceSettings& settings);
  void initialize(InitCallback done) override;
  void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, const BannerSize& size,
                                           BannerPosition position) override;
  /// The full-screen ad showing now, if any.
  std::optional<AdFormat> fullScreenShowing() const { return overlay_->fullScreen; }
  /// The banners currently visible.
  std::vector<std::shared_ptr<BannerView>> visibleBanners() const;

 private:
  bool knownUnit(const std::string& unitId) const;

  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  ServiceSettings settings_;
  std::shared_ptr<Overlay> overlay_ = std::make_shared<Overlay>();
};

}  // namespace plat
