/*
 * Shows a random praise picture on some of the calls to TryShowMessage. Each showing draws the
 * number of calls until the next one, and show then plays a sequence of rising in, holding and
 * drifting out. The image is returned to its resting state at the end, so every showing starts
 * from the same home position.
 */
#include "shell/RandomMessagePopup.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using plat::Tweens;

namespace {
constexpr float kInSeconds = 0.4f;
constexpr float kOutSeconds = 0.5f;
}  // namespace

void RandomMessagePopup::registerOps(plat::OpTable<RandomMessagePopup>& t) {
  t.add("TryShowMessage", &RandomMessagePopup::TryShowMessage);
}

void RandomMessagePopup::awake() {
  if (Instance && Instance.get() != this) {
    gameObject().runtime().destroy(&gameObject());
    return;
  }
  Instance = this;
}

void RandomMessagePopup::onDestroy() {
  // A duplicate destroyed by awake gets here too and must not clear the surviving Instance.
  if (Instance.get() == this) Instance = nullptr;
}

void RandomMessagePopup::start() {
  if (!messageImage) return;
  messageImage->gameObject().setActive(false);
  if (auto* r = plat::RectTransform::of(messageImage->gameObject())) originalPos = r->anchoredPosition();
}

void RandomMessagePopup::TryShowMessage() {
  ++callCount;
  if (callCount != nextShowAt) return;
  // The next turn is drawn before the sprite check, so an empty list skips one showing without
  // ending the count. The upper bound is exclusive, hence the + 1. Shown at call 5 with a gap of
  // 3, the next turn is call 8.
  nextShowAt = callCount + plat::Random::range(kMinGap, kMaxGap + 1);
  if (messageSprites.empty()) {
    plat::Log::warning("⚠ No message sprites assigned!");
    return;
  }
  show();
}

void RandomMessagePopup::show() {
  if (!messageImage) return;
  plat::Ref<plat::Image> img = messageImage;
  plat::RectTransform* rect = plat::RectTransform::of(img->gameObject());
  if (!rect) return;
  const plat::Vec2 home = originalPos;
  // Captures the image and its home by value rather than this object, so it still works if the
  // popup is gone when the sequence ends.
  auto rest = [img, home] {
    if (!img) return;
    img->gameObject().setActive(false);
    if (auto* r = plat::RectTransform::of(img->gameObject())) r->setAnchoredPosition(home);
    img->transform().setLocalScale(plat::Vec3(1, 1, 1));
    img->setColor(plat::Color(1, 1, 1, 1));
  };
  // A praise still showing ends first (its own ending hides it), then the new one starts from below.
  Tweens::killAll(plat::Ref<plat::Object>(img.get()), true);
  Tweens::killAll(plat::Ref<plat::Object>(&img->transform()), true);
  img->setSprite(messageSprites[static_cast<size_t>(plat::Random::range(0, static_cast<int>(messageSprites.size())))]);
  img->gameObject().setActive(true);
  // Starts at height 0 in the home column; the sequence below lifts it to home.
  rect->setAnchoredPosition(plat::Vec2(home.x, 0));
  img->transform().setLocalScale(plat::Vec3(0, 0, 0));
  img->setColor(plat::Color(1, 1, 1, 0));

  plat::Ref<plat::RectTransform> r(rect);
  plat::Ref<plat::Transform> tr(&img->transform());
  plat::Ref<plat::Graphic> g(img.get());
  plat::Sequence seq = Tweens::sequence();
  seq.append(Tweens::anchoredMove(r, home, kInSeconds).ease(plat::Ease::OutBack))
      .join(Tweens::scale(tr, 1.0f, kInSeconds).ease(plat::Ease::OutBack))
      .join(Tweens::fade(g, 1, kInSeconds))
      .appendInterval(showDuration)
      .append(Tweens::anchoredMove(r, home + plat::Vec2(0, moveUpDistance), kOutSeconds).ease(plat::Ease::InSine))
      .join(Tweens::fade(g, 0, kOutSeconds));
  seq.onComplete(rest);
}
