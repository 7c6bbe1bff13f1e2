// In-world buttons (counted presses, highlight, right clicks, the placing
// tool's lock), ray and sphere probes, the two exit sensors and the
// tap-to-match stripper.
#include <gtest/gtest.h>

#include "MainCameraFixture.h"
#include "TestRuntime.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/DisableAllClickableScriptsInChildren.h"
#include "framework/OnTriggerEnterDoEvent.h"
#include "framework/PhysicalButton.h"
#include "framework/RayCaster.h"
#include "framework/SensorCheckForExit.h"
#include "framework/ShowcaseParent.h"
#include "framework/SphereCaster.h"
#include "mechanics/Block.h"
#include "mechanics/BoltMover.h"
#include "mechanics/ClickedOptionsPopupManager.h"
#include "mechanics/LockBlock.h"
#include "mechanics/NutMoveOnBolt.h"
#include "mechanics/PlaceSelectedObject.h"
#include "platform/anim/Animation.h"
#include "platform/core/Transform.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "stacks/Clickable.h"

namespace Vantorel {
namespace {

using plat::Color;
using plat::Vec2;
using plat::Vec3;

// ---------------------------------------------------------------- buttons

// A button cube at the origin under a template root, seen by a camera from -Z.
class Buttons : public ::testing::Test {
 protected:
  // Builds a coloured button cube under a template root and logs its three events by name, so a
  // test can compare both which events came and in what order. The material receives its base
  // colour before ColorManager is added. Tests drive the pointer with the helpers below, step a
  // frame so the input is handled, and then look at the events and the colour, which is either
  // base or highlight.
  Buttons() {
    test::portraitMainCamera(t, {0, 0, -10});
    root = t->createObject("Sort Hexa");
    showcase = root->addComponent<ShowcaseParent>();
    button = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, "Button", &root->transform());
    auto material = std::make_shared<plat::Material>("Button");
    material->setColor(base);
    button->getComponent<plat::MeshRenderer>()->setSharedMaterial(material);
    colour = button->addComponent<ColorManager>();
    pb = button->addComponent<PhysicalButton>();
    pb->highlightColor = highlight;
    pb->OnButtonPressed.addListener([this] { events.push_back("pressed"); });
    pb->OnValueRanOut.addListener([this] { events.push_back("ran out"); });
    pb->OnRightMousePressed.addListener([this] { events.push_back("right"); });
  }
  // Tests call this once before their first frame so that the module is fetched before any pointer
  // input is sent.
  plat::InputModule& input() { return t->module<plat::InputModule>(); }
  // Moving the pointer has no effect until a frame handles it.
  void hover() {
    input().moveMouse(centre);
    t.frame();
  }
  // Press and release get a frame each so that they are seen as two separate steps. The pointer
  // stays over the button.
  void rightClick() {
    input().pressMouse(1, centre);
    t.frame();
    input().releaseMouse(1, centre);
    t.frame();
  }

  const Color base{0.2f, 0.4f, 0.6f, 1};
  const Color highlight{1, 1, 0, 1};
  // The screen point at which the camera sees the button; (10, 10) serves as a point off it.
  const Vec2 centre{540, 1170};
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* root = nullptr;
  ShowcaseParent* showcase = nullptr;
  plat::GameObject* button = nullptr;
  ColorManager* colour = nullptr;
  PhysicalButton* pb = nullptr;
  std::vector<std::string> events;
};

// Uses its own runtime per row. With three uses, presses one and two raise "pressed", the third
// raises "ran out" and then "pressed", and the fourth raises nothing. Starting with no uses raises
// nothing at all, and without counting the label stays at 3.
TEST_F(Buttons, ACountedButtonRaisesRanOutOnItsLastUseAndThenOnlyAnimates) {
  struct Case {
    const char* what;
    bool counted;
    int uses;
    std::vector<std::string> events;  // after four presses
    const char* label;
  };
  const Case cases[] = {
      {"three uses", true, 3, {"pressed", "pressed", "ran out", "pressed"}, "0"},
      {"no uses", true, 0, {}, "0"},
      {"not counted", false, 3, {"pressed", "pressed", "pressed", "pressed"}, "3"},
  };
  for (const Case& c : cases) {
    plat::test::TestRuntime rt{1, 0.02f};
    plat::GameObject* go = rt->createObject("Button");
    auto* clip = go->addComponent<plat::Animation>();
    // Automatic play is off, so a playing clip can only come from a press.
    clip->setPlayAutomatically(false);
    clip->setClip(std::make_shared<plat::AnimationClip>("press", 0.3f));
    auto* b = go->addComponent<PhysicalButton>();
    b->needValueToPress = c.counted;
    b->countOfValueAtStart = c.uses;
    b->valueText = rt->createObject("Uses")->addComponent<plat::Text>();
    std::vector<std::string> seen;
    b->OnButtonPressed.addListener([&] { seen.push_back("pressed"); });
    b->OnValueRanOut.addListener([&] { seen.push_back("ran out"); });
    // The label is written when the component starts, which needs a frame.
    rt.frame();
    EXPECT_EQ(b->valueText->text(), std::to_string(c.uses)) << c.what;
    for (int i = 0; i < 4; ++i) {
      // Stopping the clip first ties the check below to this press and not to the one before.
      clip->stop();
      b->PressButton();
      EXPECT_TRUE(clip->isPlaying()) << c.what << ": the animation plays on every press";
    }
    EXPECT_EQ(seen, c.events) << c.what;
    EXPECT_EQ(b->valueText->text(), c.label) << c.what;
  }
}

TEST_F(Buttons, HoverHighlightsAPressPressesAndARightClickReachesTheOptionsPopup) {
  auto* popup = t->createObject("Popup")->addComponent<ClickedOptionsPopupManager>();
  // The event is bound by method name to the button itself, so a right click travels through the
  // event to that method and on to the popup, whose target becomes the button.
  pb->OnRightMousePressed.addBinding(plat::Ref<plat::Object>(pb), "ActivateClickedOnPopup");
  input();
  t.frame();
  hover();
  EXPECT_EQ(colour->GetColor(), highlight);
  input().pressMouse(0, centre);
  t.frame();
  input().releaseMouse(0, centre);
  t.frame();
  EXPECT_EQ(events, std::vector<std::string>{"pressed"});
  rightClick();
  EXPECT_EQ(events, (std::vector<std::string>{"pressed", "right"}));
  // The right click gives the colour back although the pointer has not moved away.
  EXPECT_EQ(colour->GetColor(), base) << "the remembered colour is back";
  EXPECT_EQ(popup->currentTarget.get(), &button->transform());
  input().moveMouse({10, 10});
  t.frame();
  EXPECT_EQ(colour->GetColor(), base);
}

// The flag limits right clicks as well as the highlight, and the mode comes from the template
// root's ShowcaseParent.
TEST_F(Buttons, OutsideTheCreatorACreatorOnlyButtonShowsNoHighlightAndIgnoresRightClicks) {
  pb->onlyHighlightInLevelCreatorMode = true;
  input();
  t.frame();
  hover();
  EXPECT_EQ(colour->GetColor(), base);
  rightClick();
  EXPECT_TRUE(events.empty());
  showcase->SetGameMode(false);  // the creator edits the template
  // The pointer has to leave first: it was already over the button when the mode changed, and the
  // highlight comes from entering it.
  input().moveMouse({10, 10});
  t.frame();
  hover();
  EXPECT_EQ(colour->GetColor(), highlight);
  rightClick();
  EXPECT_EQ(events, std::vector<std::string>{"right"});
}

TEST_F(Buttons, WhileThePlacingToolHoldsAnObjectTheButtonIgnoresThePointer) {
  // The tool sits below the same template root as the button, which is where the lookup starting
  // from the button's transform finds it.
  auto* tool = t->createObject("Placer", &root->transform())->addComponent<PlaceSelectedObject>();
  tool->currentlySelectedObject = t->createObject("Held piece");
  input();
  t.frame();
  EXPECT_TRUE(PhysicalButton::IsPlacingAnObject(button->transform()));
  hover();
  EXPECT_EQ(colour->GetColor(), base);
  // Highlighting by hand rules out that the press is ignored merely because the button is not
  // highlighted.
  colour->ChangeColor(highlight);  // even when it shows the highlight colour
  input().pressMouse(0, centre);
  t.frame();
  input().releaseMouse(0, centre);
  t.frame();
  rightClick();
  EXPECT_TRUE(events.empty());
  // A handled right click would have put the base colour back, so the unchanged highlight shows
  // that it was ignored too.
  EXPECT_EQ(colour->GetColor(), highlight);
  // The lock depends only on the held object: once it is released, the tool's presence no longer
  // blocks the button.
  tool->currentlySelectedObject.reset();
  EXPECT_FALSE(PhysicalButton::IsPlacingAnObject(button->transform()));
}

TEST_F(Buttons, AButtonShownThroughItsInterfaceObjectHidesItsOwnVisualsAndCollider) {
  plat::GameObject* deal = t->createObject("Deal UI");
  deal->setActive(false);
  // The label is a sibling of the button, so hiding it means searching from the button's parent.
  auto* label = t->createObject("Label", &root->transform())->addComponent<plat::Text>();
  pb->dealUI = deal;
  pb->isUsingDealUI = true;
  t.frame();
  EXPECT_TRUE(deal->activeSelf());
  EXPECT_FALSE(button->getComponent<plat::MeshRenderer>()->enabled());
  EXPECT_FALSE(label->enabled()) << "texts below the button's parent go too";
  EXPECT_FALSE(button->getComponent<plat::BoxCollider>()->enabled());
  pb->isUsingDealUI = false;
  // Changing the flag alone is not relied on; this call applies it, and it has to undo all the
  // hiding done at start.
  pb->ChooseDealButtonAppearance();
  EXPECT_FALSE(deal->activeSelf());
  EXPECT_TRUE(button->getComponent<plat::BoxCollider>()->enabled());
  EXPECT_TRUE(label->enabled());
}

// ---------------------------------------------------------------- probes

plat::GameObject* box(plat::test::TestRuntime& t, const std::string& name, const Vec3& at, int layer = 1) {
  plat::GameObject* go = t->createObject(name);
  go->transform().setPosition(at);
  // The layer matters to the casts: boxes default to layer 1, and the one placed on layer 3 must
  // not be found.
  go->setLayer(layer);
  go->addComponent<plat::BoxCollider>();
  return go;
}

std::vector<std::string> names(const std::vector<plat::GameObject*>& objects) {
  std::vector<std::string> out;
  for (plat::GameObject* g : objects) out.push_back(g->name());
  return out;
}

// The cast is made by an object standing inside its own box, so it must leave itself out. Hits are
// expected in order of distance, nearest first.
TEST(Probes, ARayFromInsideItsOwnColliderListsWhatItMeetsButNeverItself) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* self = box(t, "Self", {0, 0, 0});
  auto* ray = self->addComponent<RayCaster>();
  // A length of 10 reaches past the box at y = 6, so that box is left out for its layer and not
  // for its distance.
  ray->rayLength = 10;
  box(t, "Near", {0, 2, 0});
  plat::GameObject* far = box(t, "Far", {0, 4, 0});
  far->addComponent<plat::SphereCollider>();  // two colliders: listed once
  box(t, "Other layer", {0, 6, 0}, 3);
  box(t, "Beside", {3, 2, 0});
  t.frame();
  EXPECT_EQ(names(ray->CastRay({0, 0, 0})), (std::vector<std::string>{"Near", "Far"}));
  // The returned hits are also kept in the component.
  EXPECT_EQ(ray->collidingObjects.size(), 2u);
  // Turning by -90 degrees about z takes up (0, 1, 0) to (1, 0, 0), so a ray from (0, 2, 0) meets
  // the box at (3, 2, 0). It starts inside Near, which is not listed.
  self->transform().setRotation(plat::Quat::euler(0, 0, -90));  // local up now points along world +x
  t.frame();
  EXPECT_EQ(names(ray->CastRay({0, 2, 0})), std::vector<std::string>{"Beside"})
      << "the direction turns with the caster; the cast starts where asked";
  // A direction this short counts as none: the cast finds nothing and also clears the two hits
  // kept from before.
  ray->rayDirection = Vec3(0, 0.000001f, 0);
  EXPECT_TRUE(ray->CastRay({0, 0, 0}).empty());
  EXPECT_TRUE(ray->collidingObjects.empty());
}

TEST(Probes, ASphereCastListsNeighboursItOverlapsAtTheStartButNotItsOwnBody) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* cell = t->createObject("Cell");
  cell->setLayer(1);
  // The body sits on the cell and the collider on its child, so leaving itself out has to go by
  // body and not by object.
  cell->addComponent<plat::Rigidbody>()->setIsKinematic(true);
  plat::GameObject* part = t->createObject("Cell part", &cell->transform());
  part->setLayer(1);
  part->addComponent<plat::BoxCollider>();  // belongs to the cell's body: skipped
  auto* caster = cell->addComponent<SphereCaster>();
  box(t, "Left", {-1.5f, 0, 0});
  box(t, "Right", {1.5f, 0, 0});
  box(t, "Far", {5, 0, 0});
  t.frame();
  std::vector<std::string> got = names(caster->CastSphere({0, 0, 0}));
  // Sorted because the order of the hits is not part of what is checked.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"Left", "Right"}));
  caster->sphereCastDirection = Vec3::zero();  // no sweep: what overlaps where it stands
  got = names(caster->CastSphere({0, 0, 0}));
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"Left", "Right"}));
}

// ---------------------------------------------------------------- sensors

// A trigger sensor at the origin in a template, and movers with kinematic bodies.
class Sensors : public ::testing::Test {
 protected:
  // The scale of 4 makes the trigger large enough that movers created at the origin start inside
  // it.
  plat::GameObject* sensorIn(plat::GameObject* parent, const Vec3& at = {0, 0, 0}) {
    plat::GameObject* s = t->createObject("Sensor", parent ? &parent->transform() : nullptr);
    s->transform().setPosition(at);
    auto* c = s->addComponent<plat::BoxCollider>();
    c->setIsTrigger(true);
    s->transform().setLocalScale({4, 4, 4});
    return s;
  }
  // A kinematic body is moved by its transform and is not pulled by gravity, so a mover stays in
  // the sensor until a test takes it out.
  plat::GameObject* mover(const std::string& name, plat::GameObject* parent) {
    plat::GameObject* m = t->createObject(name, parent ? &parent->transform() : nullptr);
    m->addComponent<plat::Rigidbody>()->setIsKinematic(true);
    m->addComponent<plat::BoxCollider>();
    m->transform().setLocalScale({0.5f, 0.5f, 0.5f});
    return m;
  }
  // The frame lets physics notice that the overlap has ended.
  void moveOut(plat::GameObject* m) {
    m->transform().setPosition({20, 0, 0});
    t.frame();
  }
  plat::test::TestRuntime t{1, 0.02f};
  // Initialised by a lambda that uses the runtime, so it has to stay declared after it. The target
  // of 10 is far above what these tests collect.
  plat::GameObject* level = [this] {
    plat::GameObject* l = t->createObject("Rir Evid 3I level");
    l->addComponent<ShowcaseParent>();
    l->addComponent<CollectedStacksCounter>()->needToCollect = {10};
    return l;
  }();
};

// Five movers separate a real exit from other ways an overlap can end: leaving, collider switched
// off, object deactivated, object destroyed, and a name that does not match.
TEST_F(Sensors, ABlockThatMovesOutIsCountedAndTakenAwayButOneDisabledInsideIsNot) {
  auto* sensor = sensorIn(level)->addComponent<SensorCheckForExit>();
  // Upper case against "Block 1" shows that the name check ignores case.
  sensor->nameOfObjectToCheck = "BLOCK";
  int exits = 0;
  sensor->OnObjectExit.addListener([&] { ++exits; });
  plat::GameObject* leaving = mover("Block 1", level);
  auto* leavingBlock = leaving->addComponent<Block>();
  plat::GameObject* switchedOff = mover("Block 2", level);
  auto* offBlock = switchedOff->addComponent<Block>();
  plat::GameObject* deactivated = mover("Block 3", level);
  plat::GameObject* destroyed = mover("Block 4", level);
  destroyed->addComponent<Block>();
  plat::GameObject* wrongName = mover("Cube", level);
  // The overlaps have to be registered first; without an entry there could be no exit.
  t.frame();
  // These three end their overlap without moving, so they must not count as exits.
  switchedOff->getComponent<plat::BoxCollider>()->setEnabled(false);
  deactivated->setActive(false);
  t->destroy(destroyed);
  t.frame();
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(offBlock->increasedCounter);
  moveOut(wrongName);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(wrongName->activeSelf());
  moveOut(leaving);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(leavingBlock->increasedCounter);
  EXPECT_FALSE(leaving->activeSelf());
  EXPECT_EQ(level->getComponent<CollectedStacksCounter>()->GetCurrentlyCollected(), 1);
}

// Ownership goes by template root: a matching name below another ShowcaseParent is ignored. A
// match of its own without a Block still raises the event and is deactivated, but the counter
// stays at 0.
TEST_F(Sensors, OnlyBlocksOfItsOwnTemplateCountAndAMatchWithoutABlockIsStillTakenAway) {
  auto* sensor = sensorIn(level)->addComponent<SensorCheckForExit>();
  sensor->nameOfObjectToCheck = "block";
  int exits = 0;
  sensor->OnObjectExit.addListener([&] { ++exits; });
  plat::GameObject* otherLevel = t->createObject("Rovidizu level");
  otherLevel->addComponent<ShowcaseParent>();
  plat::GameObject* stranger = mover("block of another template", otherLevel);
  plat::GameObject* loose = mover("block without a Block", level);
  t.frame();
  moveOut(stranger);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(stranger->activeSelf());
  moveOut(loose);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(loose->activeSelf());
  EXPECT_EQ(level->getComponent<CollectedStacksCounter>()->GetCurrentlyCollected(), 0);
}

TEST_F(Sensors, ReducingTheLockedCounterReachesEveryActiveLockOfTheTemplate) {
  auto* sensor = sensorIn(level)->addComponent<SensorCheckForExit>();
  plat::GameObject* overlay = t->createObject("Lock overlay");
  auto* text = t->createObject("Count", &overlay->transform())->addComponent<plat::Text>();
  plat::GameObject* lockedObj = t->createObject("Locked block", &level->transform());
  auto* lock = lockedObj->addComponent<LockBlock>();
  // The count text is a child of the overlay, and the lock writes its remaining number there.
  lock->lockedBlock = overlay;
  lock->boxesToClear = 2;
  auto* inactiveLock = t->createObject("Asleep", &level->transform())->addComponent<LockBlock>();
  // Deactivated before the first frame; it keeps its starting 5 because the reduction reaches
  // active locks only.
  inactiveLock->gameObject().setActive(false);
  t.frame();
  EXPECT_EQ(text->text(), "2");
  // The count goes 2, 1, 0. At 0 the lock opens and its overlay is hidden, and a third call leaves
  // it at 0 instead of going below.
  sensor->ReduceLockedBlockCounter();
  EXPECT_EQ(text->text(), "1");
  EXPECT_TRUE(overlay->activeSelf());
  sensor->ReduceLockedBlockCounter();
  EXPECT_FALSE(lock->isLocked);
  EXPECT_FALSE(overlay->activeSelf());
  sensor->ReduceLockedBlockCounter();
  EXPECT_EQ(lock->boxesToClear, 0);
  EXPECT_EQ(inactiveLock->boxesToClear, 5);
}

TEST_F(Sensors, APulledOutBoltIsReportedOnceByAllSensorsAndOnlyWithoutNuts) {
  auto* first = sensorIn(level)->addComponent<OnTriggerEnterDoEvent>();
  // Offset by half a unit, so the bolt starts inside both sensors and leaves both in the same
  // move.
  auto* second = sensorIn(level, {0.5f, 0, 0})->addComponent<OnTriggerEnterDoEvent>();
  int reports = 0;
  for (OnTriggerEnterDoEvent* s : {first, second}) {
    // "Bolt" has to match "bolt 1", so case is ignored here as well.
    s->colliderNameContains = "Bolt";
    s->onTriggerExitEvent.addListener([&] { ++reports; });
  }
  plat::GameObject* bolt = mover("bolt 1", level);
  bolt->addComponent<BoltMover>();
  plat::GameObject* nut = t->createObject("nut", &bolt->transform());
  nut->addComponent<NutMoveOnBolt>();
  plat::GameObject* notABolt = mover("bolt decoration", level);
  t.frame();
  moveOut(bolt);
  moveOut(notABolt);
  EXPECT_EQ(reports, 0) << "a bolt that still carries a nut, and an object without a bolt mover";
  // Without its nut the same bolt qualifies. It goes back inside for a frame so that a new exit
  // can happen.
  t->destroy(nut);
  bolt->transform().setPosition({0, 0, 0});
  t.frame();
  plat::Ref<plat::GameObject> boltRef(bolt);
  moveOut(bolt);
  EXPECT_EQ(reports, 1) << "two sensors, one report";
  // The bolt is still there 1.9 s after the report and gone after another 0.2 s.
  t.seconds(1.9f);
  EXPECT_TRUE(boltRef);
  t.seconds(0.2f);
  EXPECT_FALSE(boltRef) << "destroyed 2 s after the report";
}

TEST_F(Sensors, BoltSensorsIgnoreDisabledBoltsAndTheCreatorMode) {
  auto* sensor = sensorIn(level)->addComponent<OnTriggerEnterDoEvent>();
  int reports = 0;
  sensor->onTriggerExitEvent.addListener([&] { ++reports; });
  plat::GameObject* switchedOff = mover("bolt a", level);
  switchedOff->addComponent<BoltMover>();
  plat::GameObject* edited = mover("bolt b", level);
  edited->addComponent<BoltMover>();
  t.frame();
  // Deactivating ends the overlap without a pull, so it must not be reported.
  switchedOff->setActive(false);
  t.frame();
  EXPECT_EQ(reports, 0);
  // Outside game mode a bolt may be dragged out while editing, so the same exit goes unreported.
  level->getComponent<ShowcaseParent>()->SetGameMode(false);
  moveOut(edited);
  EXPECT_EQ(reports, 0);
}

// The list of reported bolts is static and shared by the sensors. The first bolt is reported and
// destroyed before the second is reported, and after that the list may hold only live references.
TEST(ReportedBolts, DestroyedBoltsLeaveTheSharedList) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* sensorObj = t->createObject("Sensor");
  sensorObj->addComponent<plat::BoxCollider>()->setIsTrigger(true);
  sensorObj->transform().setLocalScale({4, 4, 4});
  sensorObj->addComponent<OnTriggerEnterDoEvent>();
  auto bolt = [&](const std::string& n) {
    plat::GameObject* b = t->createObject(n);
    b->addComponent<plat::Rigidbody>()->setIsKinematic(true);
    b->addComponent<plat::BoxCollider>();
    b->addComponent<BoltMover>();
    return b;
  };
  plat::GameObject* a = bolt("bolt a");
  t.frame();
  a->transform().setPosition({20, 0, 0});
  t.frame();
  t.seconds(2.1f);  // reported and destroyed
  plat::GameObject* b = bolt("bolt b");
  t.frame();
  b->transform().setPosition({20, 0, 0});
  t.frame();
  for (const auto& r : OnTriggerEnterDoEvent::colliderNuts) EXPECT_TRUE(r) << "a destroyed bolt is still listed";
}

TEST(ClickableStripper, RemovesTapToMatchFromTheWholeSubtreeAndKeepsTheObjects) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* board = t->createObject("Board");
  // Kept inactive while the board is built, so both Clickables exist by the time activation starts
  // the stripper.
  board->setActive(false);
  plat::GameObject* card = t->createObject("Card", &board->transform());
  card->addComponent<Clickable>();
  plat::GameObject* hidden = t->createObject("Hidden card", &card->transform());
  // An inactive child shows that the search covers switched-off objects too.
  hidden->setActive(false);
  hidden->addComponent<Clickable>();
  board->addComponent<DisableAllClickableScriptsInChildren>();
  board->setActive(true);
  t.frame();
  EXPECT_EQ(card->getComponent<Clickable>(), nullptr);
  EXPECT_EQ(hidden->getComponent<Clickable>(), nullptr);
  // Only the component goes: the object is still found at its place in the hierarchy.
  EXPECT_EQ(board->transform().findDeep("Hidden card"), &hidden->transform());
}

}  // namespace
}  // namespace Vantorel
