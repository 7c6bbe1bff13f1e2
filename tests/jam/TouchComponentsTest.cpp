// The small touch components of the models and the tutorial overlay.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "jam/FadeOnTouch.h"
#include "jam/HoleRaycastFilter.h"
#include "jam/ParentTrigger.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// Calls the touch components directly, as the event system would, and checks what a press or a
// raycast query gives back. The fade test follows a press into the renderer, where a see-through
// material takes the place of the shared one until release. The hole test asks the filter about
// screen points with and without a hole set. gtest builds a new fixture, and so a new runtime, for
// each test.
class TouchComponents : public ::testing::Test {
 protected:
  plat::test::TestRuntime t;
};

TEST_F(TouchComponents, ModelPartTurnsSeeThroughWhilePressed) {
  plat::GameObject* part = t->createObject("part");
  part->setTag("M_Part");
  auto* r = part->addComponent<plat::MeshRenderer>();
  auto m = std::make_shared<plat::Material>("Part");
  m->setColor("_BaseColor", plat::Color(0.2f, 0.4f, 0.6f, 1));
  r->setSharedMaterial(m);
  auto* fade = part->addComponent<FadeOnTouch>();
  t.frame();
  fade->onPointerDown();
  // Read back from the renderer after the press, because the press swaps the renderer's material;
  // m itself must keep alpha 1, since other parts could share it.
  auto seen = r->sharedMaterial();
  EXPECT_EQ(seen->renderQueue(), 3000);
  EXPECT_TRUE(seen->isKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
  EXPECT_EQ(seen->getTag("RenderType"), "Transparent");
  EXPECT_EQ(seen->getInt("_SrcBlend"), 5);
  EXPECT_FLOAT_EQ(seen->getColor("_BaseColor").a, 0.45f);
  EXPECT_FLOAT_EQ(m->getColor("_BaseColor").a, 1.0f);  // the shared material is untouched
  fade->onPointerUp();
  EXPECT_FLOAT_EQ(r->sharedMaterial()->getColor("_BaseColor").a, 1.0f);
  EXPECT_NE(r->sharedMaterial()->renderQueue(), 3000);

  // Without the tag a press on the part itself does nothing, yet the parent's trigger below still
  // fades it, so the tag guards only the part's own press.
  part->setTag("Untagged");
  fade->onPointerDown();  // only model parts fade on their own press
  EXPECT_NE(r->sharedMaterial()->renderQueue(), 3000);
  plat::GameObject* parent = t->createObject("trigger");
  part->transform().setParent(&parent->transform());
  auto* trigger = parent->addComponent<ParentTrigger>();
  t.frame();
  trigger->onPointerDown();
  EXPECT_EQ(r->sharedMaterial()->renderQueue(), 3000);
}

TEST_F(TouchComponents, TouchesInsideTheHolePassThrough) {
  t->screen().width = 1080;
  t->screen().height = 2340;
  plat::GameObject* canvas = t->createObject("Canvas");
  canvas->addComponent<plat::Canvas>();
  plat::GameObject* hole = t->createObject("hole", &canvas->transform());
  auto* rect = hole->addComponent<plat::RectTransform>();
  // A hole 200 wide and 300 high lets touches through within a radius of 100, half its width. The
  // probe 140 above the centre is inside the half height of 150 but still blocked.
  rect->setSizeDelta({200, 300});
  plat::GameObject* dim = t->createObject("dim", &canvas->transform());
  auto* filter = dim->addComponent<HoleRaycastFilter>();
  EXPECT_TRUE(filter->isRaycastLocationValid({540, 1170}, nullptr));  // no hole: takes every touch
  filter->holeRect = rect;
  // The probes are offsets from the hole's actual position, so they hold wherever the canvas
  // places it.
  const plat::Vec3 c = hole->transform().position();
  EXPECT_FALSE(filter->isRaycastLocationValid({c.x + 90, c.y}, nullptr));   // within radius 100
  EXPECT_TRUE(filter->isRaycastLocationValid({c.x + 110, c.y}, nullptr));
  EXPECT_TRUE(filter->isRaycastLocationValid({c.x, c.y + 140}, nullptr));   // inside the rectangle, outside the circle
}

}  // namespace
