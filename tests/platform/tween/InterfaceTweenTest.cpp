// Tweens of interface elements and materials: fades, colours, anchored moves.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace plat::test {
namespace {

// Runs tweens on interface elements and materials through a test runtime with a fixed frame time,
// and compares the values part-way and at the end. A frame of 1/16 s is exact in binary, so frame
// counts turn into times without rounding: 4 frames are 0.25 s and 8 are 0.5 s. Tweens checked
// part-way are given a linear ease, which makes half the time half the change.
constexpr float kFrame = 1.0f / 16;

class InterfaceTweens : public ::testing::Test {
 protected:
  TestRuntime t{1, kFrame};
  GameObject* panel = t->createObject("panel");
};

TEST_F(InterfaceTweens, FadesOfImagesTextsAndGroups) {
  auto* img = panel->addComponent<Image>();
  auto* group = panel->addComponent<CanvasGroup>();
  GameObject* label = t->createObject("label", &panel->transform());
  auto* text = label->addComponent<Text>();
  img->setColor(Color(1, 0.5f, 0.25f, 0));
  group->setAlpha(1);
  Tweens::fade(img, 1, 0.5f).ease(Ease::Linear);
  Tweens::fade(group, 0, 0.5f).ease(Ease::Linear);
  // No ease is set here, so the text colour is checked just at the end, where the curve no longer
  // matters.
  Tweens::color(text, Color(1, 1, 1, 1), 0.5f);
  t.frames(4);
  EXPECT_NEAR(img->color().a, 0.5f, 1e-5f);
  EXPECT_EQ(Color(img->color().r, img->color().g, img->color().b), Color(1, 0.5f, 0.25f));  // only alpha moves
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
  t.frames(4);
  EXPECT_EQ(img->color(), Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(text->color(), Color::white());
}

TEST_F(InterfaceTweens, AnchoredMovesOfRectangles) {
  RectTransform* r = RectTransform::of(*panel);
  r->setAnchoredPosition({10, 20});
  // Half of 0.5 s takes y from 20 to 120, half of the 200 units to go, while x must stay at 10.
  Tweens::anchoredMoveY(r, 220, 0.5f).ease(Ease::Linear);
  t.frames(4);
  EXPECT_NEAR(r->anchoredPosition().y, 120.0f, 1e-3f);
  EXPECT_NEAR(r->anchoredPosition().x, 10.0f, 1e-3f);
  // The vertical move still has four frames to run. Finding (0, 0) after eight more shows that it
  // did not go on to land its 220 over the newer move.
  Tweens::anchoredMove(r, {0, 0}, 0.25f);
  t.frames(8);
  EXPECT_EQ(r->anchoredPosition(), Vec2(0, 0));
}

TEST_F(InterfaceTweens, MaterialColoursAndARenderersOwnCopy) {
  auto shared = std::make_shared<Material>("paint");
  shared->setColor(Color::black());
  auto* mr = panel->addComponent<MeshRenderer>();
  mr->setSharedMaterial(shared);
  // Tweening through the renderer changes the material that mr->material() returns, not the shared
  // one, which other renderers could be using.
  Tweens::color(mr, Color::red(), 0.25f);
  auto loose = std::make_shared<Material>("loose");
  loose->setColor(Color::white());
  Tweens::fade(loose, 0, 0.25f);
  t.frames(4);
  EXPECT_EQ(mr->material()->color(), Color::red());
  EXPECT_EQ(shared->color(), Color::black());  // the shared asset is left alone
  EXPECT_EQ(loose->color().a, 0.0f);

  // A material released mid-tween ends its tween without being touched.
  auto gone = std::make_shared<Material>("gone");
  Tween tw = Tweens::color(gone, Color::blue(), 1);
  t.frame();
  // This drops the test's own reference. The tween lasts 1 s and just 3/16 s pass, so it can be
  // inactive only because it ended early.
  gone.reset();
  t.frames(2);
  EXPECT_FALSE(tw.isActive());
}

}  // namespace
}  // namespace plat::test
