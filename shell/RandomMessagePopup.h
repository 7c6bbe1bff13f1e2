#pragma once
// RandomMessagePopup: a praise picture shown now and then: on the first call,
// then on a call two to four calls after the last shown one (never on two
// calls in a row). The picture rises into place, holds, then drifts up and
// fades out. The first live copy is the one used; later copies remove their
// own object.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"

namespace plat {
class Image;
class Sprite;
}  // namespace plat

class RandomMessagePopup : public plat::Behaviour {
  PLAT_COMPONENT(RandomMessagePopup, plat::Behaviour)

 public:
  static constexpr int kMinGap = 2;  ///< fewest calls between two shows
  static constexpr int kMaxGap = 4;  ///< most calls between two shows

  static inline plat::Ref<RandomMessagePopup> Instance;  ///< the first live copy

  plat::Ref<plat::Image> messageImage;                  ///< the popup picture
  std::vector<std::shared_ptr<plat::Sprite>> messageSprites;  ///< pictures to choose from
  float showDuration = 1.5f;      ///< seconds the picture stays
  float moveUpDistance = 100;     ///< how far it rises as it leaves
  int callCount = 0;              ///< calls so far
  int nextShowAt = 1;             ///< the call that shows next
  plat::Vec2 originalPos;         ///< the picture's anchored place, taken on the first frame

  void awake() override;      ///< first copy: Instance; a later copy removes its object
  void start() override;      ///< hides the picture and takes its place
  void onDestroy() override;  ///< Instance given up when it is this

  /// Counts a call; on the due call picks a random picture and shows it (restarting a showing one).
  void TryShowMessage();
  static void registerOps(plat::OpTable<RandomMessagePopup>& t);

 private:
  void show();
};
