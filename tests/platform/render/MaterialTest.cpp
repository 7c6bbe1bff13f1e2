// Materials and renderer material slots: shared assets versus per-renderer copies.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace plat::test {
namespace {

// Checks when a renderer works on a shared material and when it gets a copy of its own. The
// fixture gives two renderers the same red material, so a write that leaks through one shows up in
// the other or in the asset. Reading through sharedMaterial() returns what the slot holds, while
// material() and materials() first replace it with a private copy. The later tests cover the
// Material class itself and the default material of primitives.
class MaterialSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = std::make_shared<Material>("Paint");
    shared->setColor(Color::red());
    a = t->createObject("a")->addComponent<MeshRenderer>();
    b = t->createObject("b")->addComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
  }
  TestRuntime t;
  std::shared_ptr<Material> shared;
  MeshRenderer* a = nullptr;
  MeshRenderer* b = nullptr;
};

TEST_F(MaterialSlots, FirstAccessCopiesAndWritesLeaveTheSharedMaterialAlone) {
  auto own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Paint (Instance)");
  EXPECT_EQ(own->color(), Color::red());
  own->setColor(Color::blue());
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
  EXPECT_EQ(a->material(), own);  // the copy is made once
  // The copy has taken the place of the asset in the slot, so the shared getter no longer returns
  // the original here.
  EXPECT_EQ(a->sharedMaterial(), own);
}

TEST_F(MaterialSlots, AssignedMaterialsAreCopiedAgainBeforeAWrite) {
  // Giving several renderers the same list must not let one recolour the others.
  a->setMaterials({shared, shared});
  b->setMaterials({shared, shared});
  // Copies are made per slot, even when two slots were given the same material, so the write to
  // slot 1 leaves slot 0 red.
  a->materials()[1]->setColor(Color::green());
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(b->materials()[1]->color(), Color::red());
  EXPECT_EQ(a->sharedMaterials()[1]->color(), Color::green());
  EXPECT_EQ(a->sharedMaterials()[0]->color(), Color::red());
}

TEST_F(MaterialSlots, ACopiedObjectMakesItsOwnInstanceOnWrite) {
  a->material()->setColor(Color::blue());
  GameObject* copy = t->instantiate(a->gameObject());
  auto* ca = copy->getComponent<MeshRenderer>();
  // The new object starts with the colour of the source's private copy, not with the red of the
  // asset.
  EXPECT_EQ(ca->sharedMaterial()->color(), Color::blue());
  // The renderer must not treat the material it took over as its own, or this write would turn the
  // source green as well.
  ca->material()->setColor(Color::green());
  EXPECT_EQ(a->material()->color(), Color::blue());
}

TEST_F(MaterialSlots, BadSlotIndexLogsAndGivesNull) {
  LogCapture cap;
  // The fixture filled a single slot, so index 3 is past the end.
  EXPECT_EQ(a->materialAt(3), nullptr);
  EXPECT_TRUE(cap.contains("slot 3 out of range"));
  MeshRenderer* empty = t->createObject("e")->addComponent<MeshRenderer>();
  // A renderer with no slots has nothing to copy, so the result is null rather than a new
  // material.
  EXPECT_EQ(empty->material(), nullptr);
  EXPECT_TRUE(empty->materials().empty());
}

TEST(Materials, MainColourNamesPropertiesKeywordsAndTags) {
  Material m("Lit Copy");
  m.setColor("_BaseColor", Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(m.color(), Color(0.2f, 0.4f, 0.6f, 1));
  // Both property names lead to the same main colour, so a value written under one is read under
  // the other.
  EXPECT_EQ(m.getColor("_Color"), m.color());
  EXPECT_TRUE(m.hasProperty("_BaseColor"));
  EXPECT_FALSE(m.hasProperty("_Nope"));
  // Switching the lit surface to transparent, as effects do.
  EXPECT_EQ(m.getTag("RenderType"), "Opaque");
  EXPECT_FLOAT_EQ(m.getFloat("_ZWrite"), 1);
  m.setFloat("_Surface", 1);
  m.setInt("_SrcBlend", 5);
  m.enableKeyword("_SURFACE_TYPE_TRANSPARENT");
  m.setOverrideTag("RenderType", "Transparent");
  m.setRenderQueue(3000);
  m.setMainTextureOffset({0.25f, 0});
  // Copying carries over numbers, keywords, tags, queue and texture offset, but the copy gets an
  // id of its own.
  Material copy(m);
  EXPECT_NE(copy.instanceId(), m.instanceId());
  EXPECT_EQ(copy.getInt("_SrcBlend"), 5);
  EXPECT_TRUE(copy.isKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
  EXPECT_EQ(copy.getTag("RenderType"), "Transparent");
  EXPECT_EQ(copy.renderQueue(), 3000);
  EXPECT_EQ(copy.mainTextureOffset(), Vec2(0.25f, 0));
  copy.disableKeyword("_SURFACE_TYPE_TRANSPARENT");
  // The keyword set is copied, not shared: removing a keyword from the copy leaves it on the
  // source.
  EXPECT_TRUE(m.isKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
  EXPECT_EQ(m.getTag("Missing", "fallback"), "fallback");
}

TEST(Materials, PrimitivesShareTheDefaultMaterialAndMesh) {
  TestRuntime t;
  GameObject* c1 = Primitives::create(PrimitiveType::Cube);
  GameObject* c2 = Primitives::create(PrimitiveType::Cube, "other");
  EXPECT_EQ(c1->name(), "Cube");
  auto* r1 = c1->getComponent<MeshRenderer>();
  auto* r2 = c2->getComponent<MeshRenderer>();
  ASSERT_TRUE(r1 && r2);
  EXPECT_EQ(r1->sharedMaterial(), r2->sharedMaterial());
  EXPECT_NE(r1->sharedMaterial()->name().find("Default"), std::string::npos);
  // The default material is shared by primitives, so a write that reached it would recolour the
  // others too.
  r1->material()->setColor(Color::green());
  EXPECT_EQ(Material::defaultMaterial()->color(), Color::white());
}

}  // namespace
}  // namespace plat::test
