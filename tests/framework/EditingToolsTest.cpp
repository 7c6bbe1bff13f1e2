// Level-editing tools and object effects: paired objects and visuals, visuals
// made on request, randomisers and their resets, removal side effects (not in
// teardown), start materials, trail looks and the cube-cutting blade.
#include <gtest/gtest.h>

#include <vector>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/AnimationPlayer.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/CreateNewVisualAtStart.h"
#include "framework/DestroyGameobject.h"
#include "framework/DisableMeshRenderer.h"
#include "framework/FollowObject.h"
#include "framework/RandomizeChildrenPosition.h"
#include "framework/RandomizeChildrenRotation.h"
#include "framework/RotatingBlade.h"
#include "framework/SetConstantTrailWidth.h"
#include "framework/SetMaterialAtStart.h"
#include "framework/ShowcaseParent.h"
#include "framework/SpawnObjectsAndTheirVisuals.h"
#include "framework/TrailColorChanger.h"
#include "mechanics/ConveyorBelt.h"
#include "mechanics/LockBlock.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Vantorel {

namespace {

using plat::GameObject;
using plat::Quat;
using plat::Vec3;

// Runs the editing tools and object effects in a live runtime: a test builds objects with make,
// sets a component's fields or request flag, steps frames and then inspects the scene. Pairs adds
// a spawner whose object and visual parents hold children matched by index. Blade adds a level
// with locks, a counter and two blades, and its test hands contacts to the blades directly. gtest
// constructs a new fixture for each test, so scene objects do not carry over, but
// SetMaterialAtStart's index is static and does.
class Tools : public ::testing::Test {
 protected:
  // With no parent the object becomes a scene root; otherwise the runtime is given the parent's
  // transform, since the hierarchy is held by transforms.
  GameObject* make(const std::string& name, GameObject* parent = nullptr) {
    return t->createObject(name, parent ? &parent->transform() : nullptr);
  }
  plat::test::TestRuntime t{1, 0.02f};
};

// ---------------------------------------------------------------- objects and visuals

class Pairs : public Tools {
 protected:
  // The visual carries its FollowObject on the root and a renderer object named ConveyorBelt two
  // levels further down, so the belt test passes only if the lookup goes deeper than direct
  // children. No objectPrefab is set here, which is why the first pair test gets plain cubes.
  void SetUp() override {
    visual = t->templates().build([](plat::Runtime& rt) {
      GameObject* v = rt.createObject("Visual");
      v->addComponent<FollowObject>();
      GameObject* inner = rt.createObject("Inner", &v->transform());
      rt.createObject("ConveyorBelt", &inner->transform())->addComponent<plat::MeshRenderer>();
      return v;
    });
    spawner = make("Spawner")->addComponent<SpawnObjectsAndTheirVisuals>();
    spawner->objectParent = &make("Objects")->transform();
    spawner->visualParent = &make("Visuals")->transform();
    spawner->visualPrefab = visual;
    spawner->visualFollowOffset = {0, 1, 0};
    spawner->spawnerType = SpawnObjectsAndTheirVisuals::TypeOfSpawner::FirstLineArea;
  }
  // Both counts come from the children of the two parents, not from the spawner's own number, so
  // they show what really exists in the scene.
  size_t objects() const { return spawner->objectParent->childCount(); }
  size_t visuals() const { return spawner->visualParent->childCount(); }
  GameObject* visual = nullptr;
  SpawnObjectsAndTheirVisuals* spawner = nullptr;
};

// Takes the count through 2, 4, 5 and back to 2. Index is the link between the two lists: object 3
// belongs to visual 3.
TEST_F(Pairs, RaisingTheCountAddsBareCubesWithFollowingVisualsAndLoweringRemovesTheLast) {
  spawner->numberOfObjects = 2;
  spawner->AdjustChildCount();
  spawner->numberOfObjects = 4;
  // The second call has to add only the difference: 4 wanted minus 2 present gives 2 new pairs,
  // where building afresh would leave 6.
  spawner->AdjustChildCount();
  ASSERT_EQ(objects(), 4u);
  ASSERT_EQ(visuals(), 4u);
  GameObject& cube = spawner->objectParent->child(3)->gameObject();
  EXPECT_EQ(cube.name(), "Cube");
  EXPECT_EQ(cube.components().size(), 1u);  // only its transform
  auto* follow = spawner->visualParent->child(3)->gameObject().getComponent<FollowObject>();
  EXPECT_EQ(follow->objectToFollow.get(), &cube.transform());
  plat::expectNear(follow->followOffset, {0, 1, 0}, 0);

  spawner->numberOfObjects = 5;
  spawner->AdjustChildCount();
  // Ref turns false once its object is destroyed, which a raw pointer could not show. Going from 5
  // to 2 drops indexes 2, 3 and 4, so the object at index 1 must live and the visual at index 4
  // must go.
  plat::Ref<GameObject> second(&spawner->objectParent->child(1)->gameObject());
  plat::Ref<GameObject> last(&spawner->visualParent->child(4)->gameObject());
  spawner->numberOfObjects = 2;
  spawner->AdjustChildCount();
  // Destruction is given a frame to finish before the counts and references are read.
  t.frame();
  EXPECT_EQ(objects(), 2u);
  EXPECT_EQ(visuals(), 2u);
  EXPECT_TRUE(second);
  EXPECT_FALSE(last);
}

TEST_F(Pairs, BeltsGetTheirVisualsSurfaceAndAMissingVisualIsSkipped) {
  GameObject* belt = t->templates().build([](plat::Runtime& rt) {
    GameObject* b = rt.createObject("Belt");
    b->addComponent<ConveyorBelt>();
    return b;
  });
  // With both a belt prefab and the ConveyorBelt type set, the spawner also has to hand the
  // renderer inside each visual to the belt it belongs to.
  spawner->objectPrefab = belt;
  spawner->spawnerType = SpawnObjectsAndTheirVisuals::TypeOfSpawner::ConveyorBelt;
  spawner->numberOfObjects = 2;
  spawner->AdjustChildCount();
  auto* b0 = spawner->objectParent->child(0)->gameObject().getComponent<ConveyorBelt>();
  ASSERT_TRUE(b0->conveyorBeltMeshRenderer);
  EXPECT_EQ(b0->conveyorBeltMeshRenderer->gameObject().name(), "ConveyorBelt");

  // The capture has to exist before the call that logs.
  plat::LogCapture log;
  // Two pairs exist already, so asking for 4 without a visual prefab adds two objects alone: 4
  // objects against 2 visuals, plus a message. Object and visual counts may therefore differ
  // afterwards.
  spawner->visualPrefab = nullptr;
  spawner->numberOfObjects = 4;
  spawner->AdjustChildCount();
  EXPECT_EQ(objects(), 4u);
  EXPECT_EQ(visuals(), 2u);
  EXPECT_TRUE(log.contains("has no visual"));
}

TEST_F(Tools, AVisualMadeOnRequestFollowsItsObjectUnderTheTemplateRoot) {
  GameObject* root = make("Level");
  // ShowcaseParent marks the template root; the clone is expected directly below it, as a sibling
  // of the object it follows and not as its child.
  root->addComponent<ShowcaseParent>();
  root->transform().setPosition({0, 5, 0});
  GameObject* tpl = t->templates().build([](plat::Runtime& rt) {
    GameObject* v = rt.createObject("Skin");
    v->addComponent<FollowObject>();
    return v;
  });
  GameObject* obj = make("Thing", root);
  auto* c = obj->addComponent<CreateNewVisualAtStart>();
  c->newVisualPrefab = tpl;
  c->localScaleOfObject = {2, 2, 2};
  // The flag is a request: the next frame makes the visual and clears it, so setting it again
  // would ask for another.
  c->spawn = true;
  t.frame();
  EXPECT_FALSE(c->spawn);
  // Instances carry the template's name with "(Clone)" appended, which tells them apart from the
  // template itself.
  GameObject* skin = t->find("Skin(Clone)");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->transform().parent(), &root->transform());
  EXPECT_EQ(skin->getComponent<FollowObject>()->objectToFollow.get(), &obj->transform());
  plat::expectNear(skin->transform().localScale(), {2, 2, 2}, 0);
  // A second frame with the flag already cleared must add nothing. The template's own FollowObject
  // is not found by the search, so a result of 1 means a single clone.
  t.frame();
  EXPECT_EQ(t->findObjectsOfType<FollowObject>().size(), 1u);  // one per request
}

// ---------------------------------------------------------------- randomisers

TEST_F(Tools, RandomisersVaryAroundTheRecordedStartAndResetOnlyRecordedChildren) {
  GameObject* holder = make("Holder");
  // The children start at x = 0, 1 and 2, so each has its own expected range: child 2 has to stay
  // between 1.5 and 2.5.
  for (int i = 0; i < 3; ++i) make("C" + std::to_string(i), holder)->transform().setPosition({float(i), 0, 0});
  auto* pos = holder->addComponent<RandomizeChildrenPosition>();
  auto* rot = holder->addComponent<RandomizeChildrenRotation>();
  pos->minPositionOffset = {-0.5f, 1, 0};
  pos->maxPositionOffset = {0.5f, 2, 0};
  rot->minRotationOffset = {0, 0, 10};
  rot->maxRotationOffset = {0, 0, 20};
  // Repeating the request shows that offsets do not pile up. If a round built on the one before, y
  // would lie between 2 and 4 after two rounds and between 3 and 6 after three, outside the
  // allowed 1 to 2.
  for (int round = 0; round < 3; ++round) {
    pos->randomizePosition = rot->randomizeRotation = true;
    t.frame();
    EXPECT_FALSE(pos->randomizePosition);
    for (int i = 0; i < 3; ++i) {
      const Vec3 p = holder->transform().child(size_t(i))->position();
      EXPECT_NEAR(p.x, float(i), 0.5f + 1e-5f);
      // The small margins absorb float rounding at the ends of the range.
      EXPECT_TRUE(p.y >= 1 - 1e-5f && p.y <= 2 + 1e-5f) << p.y;
      const float z = holder->transform().child(size_t(i))->eulerAngles().z;
      EXPECT_TRUE(z >= 10 - 1e-3f && z <= 20 + 1e-3f) << z;  // around the same start each round
    }
  }
  GameObject* added = make("Added", holder);
  added->transform().setPosition({9, 9, 9});
  // Adding a child does not extend the recorded list by itself; it still holds the three starts
  // taken when randomising.
  ASSERT_EQ(pos->startPos.size(), 3u);
  pos->resetPosition = rot->resetRotation = true;
  t.frame();
  for (int i = 0; i < 3; ++i) plat::expectNear(holder->transform().child(size_t(i))->position(), {float(i), 0, 0}, 1e-5f);
  plat::expectNear(added->transform().position(), {9, 9, 9}, 0);  // not recorded: untouched
  plat::expectNear(holder->transform().child(0)->eulerAngles(), Vec3::zero(), 1e-3f);
  // Four children against three recorded starts makes the component record again, and the
  // newcomer's current position becomes its start.
  pos->randomizePosition = true;  // a child was added: recorded afresh
  t.frame();
  EXPECT_EQ(pos->startPos.size(), 4u);
}

// ---------------------------------------------------------------- removal side effects

TEST_F(Tools, RemovalShowsHidesAndRaisesButNotWhenTheSceneIsTornDownOrTheGameQuits) {
  // The counter and references live outside the scene builder because Box is loaded three times:
  // each load points the references at the new objects, while raised keeps adding up over all
  // loads.
  int raised = 0;
  plat::Ref<GameObject> shownRef, hiddenRef;
  auto build = [&](plat::Runtime& rt) {
    // The box begins under a holder so that its detachment can be seen later.
    GameObject* box = rt.createObject("ScrewBox", &rt.createObject("Holder")->transform());
    auto* d = box->addComponent<DestroyGameobject>();
    GameObject* shown = rt.createObject("Shown");
    shown->setActive(false);
    // The shown and hidden objects are separate roots, so they outlive the box and can be checked
    // after it is gone.
    d->onDestroyEnable = {shown};
    d->onDestroyDisable = {rt.createObject("Hidden")};
    shownRef = shown;
    hiddenRef = d->onDestroyDisable[0];
    d->OnDestroyDo.addListener([&] { ++raised; });
  };
  t->scenes().registerScene("Box", build);
  t->scenes().registerScene("Empty", [](plat::Runtime&) {});
  t->scenes().loadNow("Box");
  auto* d = t->findObjectOfType<DestroyGameobject>();
  // The box leaves its parent at once, but its effects wait for the actual removal: nothing at 0.4
  // s, then all of them by 0.6 s, past the 0.5 s delay.
  d->DestroyObject(0.5f);
  EXPECT_EQ(d->transform().parent(), nullptr);
  t.seconds(0.4f);
  EXPECT_EQ(raised, 0);
  t.seconds(0.2f);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(shownRef->activeSelf());
  EXPECT_FALSE(hiddenRef->activeSelf());

  // Loading Empty unloads Box and destroys the same component, yet raised must stay at 1: only a
  // removal during play counts.
  t->scenes().loadNow("Box");
  t->scenes().loadNow("Empty");  // teardown: no side effects
  EXPECT_EQ(raised, 1);
  t->scenes().loadNow("Box");
  // Quitting comes first, so the destroy that follows happens while the game is already ending and
  // must not raise a second event.
  t.quit();
  t->destroy(t->findObjectOfType<DestroyGameobject>());
  t.frame();
  EXPECT_EQ(raised, 1);
}

// ---------------------------------------------------------------- small effects

TEST_F(Tools, HiddenRenderersNamedClipsAndStartMaterials) {
  GameObject* go = make("Hidden");
  auto* r = go->addComponent<plat::MeshRenderer>();
  go->addComponent<DisableMeshRenderer>();
  t.frame();
  EXPECT_FALSE(r->enabled());

  GameObject* a = make("Animated");
  auto* anim = a->addComponent<plat::Animation>();
  anim->addClip(std::make_shared<plat::AnimationClip>("Pop", 1.0f), "Pop");
  auto* player = a->addComponent<AnimationPlayer>();
  // Clips are found by the name they were added under, here the second argument of addClip.
  player->PlayAnimation("Pop");
  EXPECT_TRUE(anim->isPlaying("Pop"));
  make("NoAnim")->addComponent<AnimationPlayer>()->PlayAnimation("Pop");  // no clip player: nothing

  auto m0 = std::make_shared<plat::Material>("Red");
  auto m1 = std::make_shared<plat::Material>("Blue");
  // The index is static and shared by all instances. It is set to 1 so that the activation below
  // visibly puts it back to 0, which picks m0 and not m1.
  SetMaterialAtStart::materialIndexAtStart = 1;
  GameObject* plain = make("Plain");
  // The object is assembled while inactive, so the list is filled before activation runs the
  // component's start code. The results are read without stepping a frame.
  plain->setActive(false);
  auto* pr = plain->addComponent<plat::MeshRenderer>();
  plain->addComponent<SetMaterialAtStart>()->materialsList = {m0, m1};
  plain->setActive(true);
  EXPECT_EQ(SetMaterialAtStart::materialIndexAtStart, 0);
  EXPECT_EQ(pr->sharedMaterial(), m0);
  plat::LogCapture log;
  // Here the object is active and has no list: the lookup must answer null and log a message.
  GameObject* none = make("NoList");
  EXPECT_EQ(none->addComponent<SetMaterialAtStart>()->GetCurrentMaterial(), nullptr);
  EXPECT_TRUE(log.contains("no material"));
}

// Covers two trail components that both read from the parent: one its scale, the other the name of
// its material.
TEST_F(Tools, TrailWidthsFollowTheParentsScaleAndTrailsTakeTheirMaterialsGradient) {
  struct Case {
    float parentX, width;
  };
  // Width grows in proportion to the parent's x scale: doubling 0.3946016 to 0.7892032 doubles the
  // width from 0.8 to 1.6. The end width stays 0, so the trail tapers to a point.
  for (const Case& c : {Case{0.3946016f, 0.8f}, Case{0.7892032f, 1.6f}}) {
    GameObject* parent = make("Piece");
    parent->transform().setLocalScale({c.parentX, 1, 1});
    GameObject* trailGo = make("Trail", parent);
    auto* trail = trailGo->addComponent<plat::TrailRenderer>();
    trailGo->addComponent<SetConstantTrailWidth>();
    t.frame();
    EXPECT_NEAR(trail->startWidth(), c.width, 1e-5f);
    EXPECT_FLOAT_EQ(trail->endWidth(), 0);
  }

  GameObject* piece = make("Piece");
  // The name has text on both sides of "Blue", so the match cannot rely on equal names.
  piece->addComponent<plat::MeshRenderer>()->setSharedMaterial(std::make_shared<plat::Material>("Piece_Blue (Instance)"));
  GameObject* trailGo = make("Trail", piece);
  auto* trail = trailGo->addComponent<plat::TrailRenderer>();
  auto* changer = trailGo->addComponent<TrailColorChanger>();
  // The two lists run in parallel: "Blue" is material 1, so the trail takes gradient 1.
  changer->materials = {std::make_shared<plat::Material>("Red"), std::make_shared<plat::Material>("Blue")};
  changer->colors = {plat::Gradient::between(plat::Color::red(), plat::Color::clear()),
                     plat::Gradient::between(plat::Color::blue(), plat::Color::clear())};
  t.frame();
  EXPECT_EQ(trail->startColor(), plat::Color::blue());
  // Halfway from opaque blue (0, 0, 1, 1) to clear (0, 0, 0, 0) every channel is halved, giving
  // (0, 0, 0.5, 0.5).
  EXPECT_EQ(trail->colorGradient().evaluate(0.5f), plat::Color(0, 0, 0.5f, 0.5f));
}

// ---------------------------------------------------------------- blade

class Blade : public Tools {
 protected:
  void SetUp() override {
    // The burst template is registered by name, and the blades get no reference to it in this
    // fixture.
    t->templates().add("MovableCubeDestroyParticle", [](plat::Runtime& rt) {
      GameObject* p = rt.createObject("MovableCubeDestroyParticle");
      p->addComponent<plat::ParticleSystemRenderer>();
      return p;
    });
    level = make("Level");
    level->addComponent<ShowcaseParent>();
    counter = level->addComponent<CollectedStacksCounter>();
    counter->collectionType = CollectedStacksCounter::CollectionType::Piece;
    // The target of 10 keeps a single cut from completing the level.
    counter->needToCollect = {10};
    for (int i = 0; i < 2; ++i) {
      GameObject* lockGo = make("Lock" + std::to_string(i), level);
      locks.push_back(lockGo->addComponent<LockBlock>());
      // Each lock gets its own overlay object before the first frame runs.
      locks.back()->lockedBlock = make("Overlay", lockGo);
    }
    blade = make("Blade", level)->addComponent<RotatingBlade>();
    otherBlade = make("Blade2", level)->addComponent<RotatingBlade>();
    // Lets the components start before a test hands them contacts.
    t.frame();
  }
  // Returns the collider because that is what a trigger contact passes to the blade. All cubes
  // share one material, so the burst can be compared with the cube it came from.
  plat::BoxCollider* cube(const std::string& name, const Vec3& at) {
    GameObject* c = make(name, level);
    c->transform().setPosition(at);
    c->addComponent<plat::MeshRenderer>()->setSharedMaterial(cubeMaterial);
    return c->addComponent<plat::BoxCollider>();
  }
  GameObject* level = nullptr;
  CollectedStacksCounter* counter = nullptr;
  std::vector<LockBlock*> locks;
  RotatingBlade* blade = nullptr;
  RotatingBlade* otherBlade = nullptr;
  std::shared_ptr<plat::Material> cubeMaterial = std::make_shared<plat::Material>("CubeGreen");
};

TEST_F(Blade, OnlyMovableCubesAreCutCountedAndLowerEveryLockOnceEvenBetweenTwoBlades) {
  plat::BoxCollider* plain = cube("Cube", {0, 0, 0});
  // The contact is delivered by a direct call, so no physics overlap is needed. "Cube" lacks the
  // MovableCube part of the name, so the object stays and the locks keep their starting 5.
  blade->onTriggerEnter(*plain);
  t.frame();
  EXPECT_NE(t->find("Cube"), nullptr);
  EXPECT_EQ(locks[0]->boxesToClear, 5);

  // Text before and after "MovableCube" shows that the name only has to contain it.
  plat::BoxCollider* movable = cube("Red_MovableCube (3)", {2, 1, 0});
  plat::Ref<GameObject> cut(&movable->gameObject());
  blade->onTriggerEnter(*movable);
  // The cube has not been removed yet when the second blade touches it. Handling it twice would
  // take the locks from 5 to 3 and leave two bursts.
  otherBlade->onTriggerEnter(*movable);  // touching a second blade in the same frame
  EXPECT_EQ(counter->collectedInstancesByID.size(), 1u);
  for (LockBlock* l : locks) EXPECT_EQ(l->boxesToClear, 4);
  GameObject* burst = t->find("MovableCubeDestroyParticle(Clone)");
  ASSERT_NE(burst, nullptr);
  // The burst is a scene root at the cube's position, so it does not depend on the cube that is
  // about to vanish.
  EXPECT_EQ(burst->transform().parent(), nullptr);
  plat::expectNear(burst->transform().position(), {2, 1, 0}, 1e-5f);
  EXPECT_EQ(burst->getComponent<plat::ParticleSystemRenderer>()->sharedMaterial(), cubeMaterial);
  EXPECT_EQ(t->findObjectsOfType<plat::ParticleSystemRenderer>().size(), 1u);
  t.frame();
  EXPECT_FALSE(cut);
  // The burst cleans itself up: it is still there right after the cut and gone a little over two
  // seconds later.
  t.seconds(2.1f);
  EXPECT_EQ(t->find("MovableCubeDestroyParticle(Clone)"), nullptr);
}

}  // namespace
}  // namespace Vantorel
