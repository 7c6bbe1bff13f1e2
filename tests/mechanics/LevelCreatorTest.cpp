// In-game level creator: layers, the placing tool, the options popup, opening
// and closing the creator, and the copies of a board into the test game and
// the new level (which never change the edited board).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/ColorManager.h"
#include "framework/DestroyGameobject.h"
#include "framework/HideColor.h"
#include "framework/PhysicalButton.h"
#include "framework/ShowcaseParent.h"
#include "framework/StackColors.h"
#include "framework/TutorialHandManager.h"
#include "mechanics/BoltHolder.h"
#include "mechanics/ClickedOptionsPopupManager.h"
#include "mechanics/CreatorLevelFile.h"
#include "mechanics/CreatorNutSpawner.h"
#include "mechanics/LayersManager.h"
#include "mechanics/LevelCreator.h"
#include "mechanics/PlaceSelectedObject.h"
#include "mechanics/Screw.h"
#include "mechanics/ScrewManager.h"
#include "platform/base/LogCapture.h"
#include "platform/base/TextFile.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/GridGenerator.h"
#include "stacks/GridTypes.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel {
namespace {

using plat::GameObject;
using plat::Vec3;

// Common base of the creator fixtures: a runtime with frames of 0.02 s and a board root that
// carries the ShowcaseParent, whose isInGameMode tells the creator from the game. Derived fixtures
// add their own parts in SetUp, and tests then advance frames or seconds so that start-ups,
// delayed copies and deferred destruction take place.
class Creator : public ::testing::Test {
 protected:
  // Without a parent the object stands outside the board root, as the popups and the camera do.
  GameObject* make(const std::string& name, GameObject* parent = nullptr) {
    return t->createObject(name, parent ? &parent->transform() : nullptr);
  }
  plat::InputModule& input() { return t->module<plat::InputModule>(); }
  // The order matters: colours are saved and stepped by index, so red is 0, green 1 and blue 2,
  // and a step past blue wraps to red.
  static StackColorsRef rgb() {
    auto palette = std::make_shared<StackColors>();
    palette->colors = {plat::Color::red(), plat::Color::green(), plat::Color::blue()};
    return palette;
  }
  // A nut the creator offers: coloured from the palette, selectable once copied for play.
  GameObject* nutTemplate(const StackColorsRef& palette) {
    // The lambda holds the palette by value, so the shared palette lives as long as the template
    // can be built from. The object's name, Nut, is also what a saved level stores as the prefab
    // of such a piece.
    return t->templates().build([palette](plat::Runtime& rt) {
      GameObject* n = rt.createObject("Nut");
      auto mat = std::make_shared<plat::Material>("Nut");
      n->addComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
      // The colour manager and the renderer are given the same material object, so a colour set
      // through the manager is the one the mesh shows.
      auto* cm = n->addComponent<ColorManager>();
      cm->stackColors = palette;
      cm->thisMaterial = mat;
      n->addComponent<SelectableAfterPlaced>();
      return n;
    });
  }
  plat::test::TestRuntime t{1, 0.02f};
  // This initializer calls into t, so t has to be declared above it; members are initialized in
  // the order of their declaration. The root therefore exists before a derived SetUp runs.
  GameObject* root = [this] {
    GameObject* r = t->createObject("Sort Hexa Creator");
    r->addComponent<ShowcaseParent>();
    return r;
  }();
};

// ---------------------------------------------------------------- layers

class Layers : public Creator {
 protected:
  // The holder stays inactive while it is being filled, so the manager does not start yet. Each
  // test first settles whether it runs in creator or game mode and then activates the holder,
  // which lets the start-up see that mode and all four layers.
  void SetUp() override {
    GameObject* holder = make("Objects", root);
    holder->setActive(false);
    layers = holder->addComponent<LayersManager>();
    for (int i = 0; i < 4; ++i) make("Layer" + std::to_string(i), holder);
    layers->currentLayerText = make("Label")->addComponent<plat::Text>();
    layers->previousLayerButton = make("Prev");
    layers->nextLayerButton = make("Next");
    // Only the third layer gets a placing plane; the game-mode test looks for it there.
    make("PlaneLayer", &layers->transform().child(2)->gameObject());
  }
  // Reads each layer's own active flag in child order, so entry 0 is the base layer whatever the
  // state of the holder.
  std::vector<bool> shown() const {
    std::vector<bool> s;
    for (plat::Transform* c : layers->transform().children()) s.push_back(c->gameObject().activeSelf());
    return s;
  }
  std::string label() const { return layers->currentLayerText->text(); }
  LayersManager* layers = nullptr;
};

TEST_F(Layers, TheCreatorEditsOneLayerAtATimeAndStopsAtBothEnds) {
  // Set before the holder is activated, because the manager picks between one layer and all layers
  // when it starts.
  root->getComponent<ShowcaseParent>()->isInGameMode = false;
  layers->gameObject().setActive(true);
  t.frame();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
  // The label counts from 1 while currentLayer counts from 0.
  EXPECT_EQ(label(), "Layer: 1");
  EXPECT_FALSE(layers->previousLayerButton->activeSelf());
  // Already on the first layer, so the call must leave the index at 0 and not step to -1.
  layers->LoadPreviousLayer();
  EXPECT_EQ(layers->currentLayer, 0);
  for (int i = 0; i < 3; ++i) layers->LoadNextLayer();
  // The base layer stays visible under the layer being edited, so on layer 3 the flags for 0 and 3
  // are set and those between are off.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(label(), "Layer: 4");
  EXPECT_FALSE(layers->nextLayerButton->activeSelf());
  // The last index of four layers is 3, and another step has to stay there.
  layers->LoadNextLayer();
  EXPECT_EQ(layers->currentLayer, 3);
  layers->LoadPreviousLayer();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(layers->GetCurrentLayerTransform(), layers->transform().child(2));
  EXPECT_EQ(label(), "Layer: 3");
  layers->LoadAllLayers();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
  // Showing all layers also moves the label on to the last one, from 3 to 4.
  EXPECT_EQ(label(), "Layer: 4");
}

TEST_F(Layers, InTheGameEveryLayerShowsWithoutItsPlacingPlane) {
  layers->gameObject().setActive(true);
  t.frame();
  // The mode is left as ShowcaseParent starts with it, and in that state start-up shows all four
  // layers at once.
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(layers->transform().child(2)->find("PlaneLayer")->gameObject().activeSelf());
}

// ---------------------------------------------------------------- placing tool

class Placing : public Creator {
 protected:
  // The camera looks from z -5 at a 20 x 20 plane, which gives the pointer something to hit. The
  // tool places objects into the current layer, so the holder gets two layers and the set-up ends
  // on the second.
  void SetUp() override {
    GameObject* camGo = make("Camera");
    camGo->setTag("MainCamera");
    camGo->transform().setPosition({0, 0, -5});
    camGo->addComponent<plat::Camera>();
    GameObject* plane = make("Plane", root);
    plane->addComponent<plat::BoxCollider>()->setSize({20, 20, 0.1f});
    GameObject* holder = make("Objects", root);
    layers = holder->addComponent<LayersManager>();
    make("Base", holder);
    make("Layer1", holder);
    palette->colors = {plat::Color::red(), plat::Color::green(), plat::Color::blue()};
    shape = t->templates().build([this](plat::Runtime& rt) {
      GameObject* s = rt.createObject("Shape");
      auto mat = std::make_shared<plat::Material>("Shape");
      s->addComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
      auto* cm = s->addComponent<ColorManager>();
      cm->stackColors = palette;
      cm->thisMaterial = mat;
      return s;
    });
    tool = make("Tool", root)->addComponent<PlaceSelectedObject>();
    // Index 0 is the one valid choice; the tests use 3 and -1 as indices beyond either end.
    tool->objectsPrefabsList = {shape};
    // Creator mode has to be on before the first frame, when the manager and the tool start up.
    // Only after that frame is the layer changed.
    root->getComponent<ShowcaseParent>()->isInGameMode = false;
    t.frame();
    layers->LoadNextLayer();
  }
  StackColorsRef palette = std::make_shared<StackColors>();
  GameObject* shape = nullptr;
  LayersManager* layers = nullptr;
  PlaceSelectedObject* tool = nullptr;
};

TEST_F(Placing, ASelectedObjectFollowsThePointerOnTheSnapGridAndDropsOnRelease) {
  plat::LogCapture log;
  // One index past the end and one below zero: both must be refused with a log line that names the
  // index, and nothing may be held afterwards.
  for (int bad : {3, -1}) {
    tool->SelectObject(bad);  // no such template: ignored
    EXPECT_FALSE(tool->IsPlacingObject());
    EXPECT_TRUE(log.contains("no template " + std::to_string(bad)));
  }

  tool->SelectObject(0);
  GameObject* held = tool->GetCurrentlySelectedObject();
  ASSERT_NE(held, nullptr);
  // The held object already belongs to the layer being edited while it follows the pointer, so a
  // drop does not have to move it there.
  EXPECT_EQ(held->transform().parent(), layers->GetCurrentLayerTransform());
  input().moveMouse({540 + 37, 1170 + 11});
  input().releaseMouse(0);  // too early: not yet placeable
  t.frame();
  EXPECT_TRUE(tool->IsPlacingObject());
  const Vec3 p = held->transform().position();
  // The snap grid has steps of 0.1, so ten times the position must be a whole number. The odd
  // pointer offsets of 37 and 11 make it unlikely that an unsnapped position would pass.
  EXPECT_NEAR(p.x * 10, std::round(p.x * 10), 1e-3f);
  EXPECT_NEAR(p.y * 10, std::round(p.y * 10), 1e-3f);
  EXPECT_GT(p.x, 0);
  // Waits out the short time after a selection in which a release is ignored, as the one above
  // was.
  t.seconds(0.2f);
  // Press and release get a frame each, so the tool sees them as two separate events.
  input().pressMouse(0);
  t.frame();
  input().releaseMouse(0);
  t.frame();
  EXPECT_FALSE(tool->IsPlacingObject());
  EXPECT_NE(held->transform().parent(), nullptr);

  tool->SelectObject(0);
  // The Ref turns false once the object is destroyed, while a raw pointer would be left dangling.
  // The frame that follows lets the destruction take place.
  plat::Ref<GameObject> first(tool->GetCurrentlySelectedObject());
  tool->SelectObject(0);  // a new selection replaces the one still held
  t.frame();
  EXPECT_FALSE(first);
}

TEST_F(Placing, RightClicksTurnByFortyFiveDegreesAtTheTurningSpeedAndTheWheelStepsTheColour) {
  tool->SelectObject(0);
  GameObject* held = tool->GetCurrentlySelectedObject();
  // Two clicks, one frame each. The target jumps by 45 degrees per click, while the object itself
  // turns gradually toward it.
  for (int i = 0; i < 2; ++i) {
    input().pressMouse(1);
    t.frame();
    input().releaseMouse(1);
  }
  EXPECT_FLOAT_EQ(tool->targetRotationZ, 90);
  // Two frames at 220 degrees per second and 0.02 s make 8.8 degrees. The remaining 81.2 need
  // about 0.37 s, so the half second below is enough, and the object must then stop at 90 and not
  // turn past it.
  EXPECT_NEAR(held->transform().eulerAngles().z, 2 * 220 * 0.02f, 0.01f);
  t.seconds(0.5f);
  EXPECT_NEAR(held->transform().eulerAngles().z, 90, 0.01f);

  auto* colour = held->getComponent<ColorManager>();
  // Starting on the last colour makes the step up wrap to red and the step down wrap back to blue,
  // so both ends of the palette are covered.
  colour->ChangeColor(plat::Color::blue());  // the last palette colour
  input().scroll(1);
  t.frame();
  EXPECT_EQ(colour->GetColor(), plat::Color::red());
  input().scroll(-1);
  t.frame();
  EXPECT_EQ(colour->GetColor(), plat::Color::blue());
}

TEST_F(Placing, CtrlWithTheWheelPicksTheVariantOfAHeldBoltWhichIsSavedAndLoaded) {
  // The children of the bolt are its variants, in order: index 0 is Short, 1 is Long and 2 is
  // Bent.
  GameObject* bolt = t->templates().build([](plat::Runtime& rt) {
    GameObject* b = rt.createObject("Bolt");
    b->addComponent<BoltHolder>();
    for (const char* v : {"Short", "Long", "Bent"}) rt.createObject(v, &b->transform());
    return b;
  });
  // Added behind the shape, which is why the bolt is selected as index 1.
  tool->objectsPrefabsList.emplace_back(bolt);
  tool->SelectObject(1);
  GameObject* held = tool->GetCurrentlySelectedObject();
  ASSERT_NE(held, nullptr);
  // The first frame lets the holder start and hide all but its first variant.
  t.frame();
  auto* holder = held->getComponent<BoltHolder>();
  ASSERT_NE(holder, nullptr);
  auto shownVariant = [&] {
    std::vector<bool> on;
    for (plat::Transform* c : held->transform().children()) on.push_back(c->gameObject().activeSelf());
    return on;
  };
  EXPECT_EQ(shownVariant(), (std::vector<bool>{true, false, false}));
  input().scroll(1);  // the wheel alone leaves the variant
  t.frame();
  EXPECT_EQ(holder->currentIndex, 0);
  struct Case {
    plat::KeyCode key;
    float notches;
    std::vector<bool> shown;
  };
  // The cases build on each other, since the bolt keeps its index between them: 0 goes to 1, to 2,
  // wraps to 0 and then wraps back to 2. Either Ctrl key works.
  const Case cases[] = {{plat::KeyCode::LeftControl, 1, {false, true, false}},
                        {plat::KeyCode::RightControl, 1, {false, false, true}},
                        {plat::KeyCode::LeftControl, 1, {true, false, false}},  // wraps round
                        {plat::KeyCode::RightControl, -1, {false, false, true}}};
  for (const Case& c : cases) {
    input().pressKey(c.key);
    input().scroll(c.notches);
    t.frame();
    // The key is let go and a frame passes before the next case, so each press starts from a
    // released key.
    input().releaseKey(c.key);
    t.frame();
    EXPECT_EQ(shownVariant(), c.shown);
  }
  t.seconds(0.2f);
  input().pressMouse(0);
  t.frame();
  input().releaseMouse(0);
  t.frame();
  ASSERT_FALSE(tool->IsPlacingObject());
  input().pressKey(plat::KeyCode::LeftControl);
  input().scroll(1);  // a dropped bolt keeps its variant
  t.frame();
  input().releaseKey(plat::KeyCode::LeftControl);
  // Index 2 is what the last case left. Another step would have wrapped it to 0, so a change after
  // the drop would show.
  EXPECT_EQ(holder->currentIndex, 2);

  // Kept in a level file, and shown again when the file is applied.
  const CreatorLevelFile f = CreatorLevelFile::FromLayers(layers->transform(), {bolt}, nullptr);
  // The template list decides what is saved: the piece is recorded because it comes from the bolt
  // template.
  ASSERT_EQ(f.placed.size(), 1u);
  EXPECT_EQ(f.placed[0].variant, 2);
  std::string error;
  const std::optional<CreatorLevelFile> back = CreatorLevelFile::FromJson(f.ToJson(), error);
  ASSERT_TRUE(back) << error;
  // Writing and reading back must lose nothing, the variant included.
  EXPECT_EQ(*back, f);
  back->ApplyLayers(layers->transform(), {bolt});
  t.frame();
  const std::vector<BoltHolder*> bolts = layers->getComponentsInChildren<BoltHolder>();
  // Applying the file replaces the pieces already on the layers. If it only added to them, the
  // bolt dropped earlier would make this two.
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_EQ(bolts[0]->currentIndex, 2);
  EXPECT_TRUE(bolts[0]->transform().child(2)->gameObject().activeSelf());
  EXPECT_FALSE(bolts[0]->transform().child(0)->gameObject().activeSelf());
}

// The spawner only works on a cell that carries a PhysicalButton, which is how it tells an edited
// cell from a copy. The test drives it first without and then with that button.
TEST_F(Creator, ANutSpawnerStacksNutsUpToItsLimitAndStepsTheTopNutsColourOnlyOnAnEditedCell) {
  const StackColorsRef palette = rgb();
  GameObject* nutTpl = nutTemplate(palette);
  GameObject* cell = make("Cell", root);
  auto* spawner = make("NutSpawner", cell)->addComponent<CreatorNutSpawner>();
  spawner->nutPrefab = nutTpl;
  spawner->palette = palette;
  spawner->maxNuts = 2;
  spawner->AddNut();  // a cell without its in-world button is a copy: not edited
  EXPECT_EQ(spawner->transform().childCount(), 0u);
  cell->addComponent<PhysicalButton>();
  // Three calls against a limit of two: the third has to do nothing.
  for (int i = 0; i < 3; ++i) spawner->AddNut();
  ASSERT_EQ(spawner->transform().childCount(), 2u);  // full at its limit
  // Nuts are children in stacking order, so k 0 is the bottom nut and the highest index is the top
  // one.
  auto colourOf = [&](size_t k) { return spawner->transform().child(k)->gameObject().getComponent<ColorManager>()->GetColor(); };
  EXPECT_EQ(colourOf(1), plat::Color::red());
  // Each new nut is placed higher than the one below it, in the spawner's own space.
  EXPECT_GT(spawner->transform().child(1)->localPosition().y, spawner->transform().child(0)->localPosition().y);
  spawner->StepColor(-1);  // from the first colour down to the last
  EXPECT_EQ(colourOf(1), plat::Color::blue());
  EXPECT_EQ(colourOf(0), plat::Color::red());
  spawner->StepColor(1);  // and up again, wrapping
  EXPECT_EQ(colourOf(1), plat::Color::red());
  // Takes the top nut from red to green just before it is removed. The nut added next must be
  // green as well, which shows that the spawner remembers the stepped colour and does not read it
  // from the red nut left below.
  spawner->StepColor(1);
  spawner->RemoveTopNut();
  // The removal completes with the frame, so the child count is only checked after it.
  t.frame();
  ASSERT_EQ(spawner->transform().childCount(), 1u);
  spawner->AddNut();  // the current colour followed the top nut
  EXPECT_EQ(colourOf(1), plat::Color::green());
}

// ---------------------------------------------------------------- options popup

class Popup : public Creator {
 protected:
  // Builds the smallest hierarchy the tests use: a frame with a movable part and a holder with the
  // price field. The manager is added last, when these children are already in place.
  ClickedOptionsPopupManager* popup(const std::string& name) {
    GameObject* p = make(name);
    GameObject* frame = make("Frame", p);
    make("Movable", frame);
    GameObject* fieldHolder = make("PriceHolder", p);
    make("Price", fieldHolder)->addComponent<plat::InputField>();
    return p->addComponent<ClickedOptionsPopupManager>();
  }
  // The general popup names the hexagon popup as its variant, so clicks given to main should end
  // up at hexa. The board has three cells at x 0, 1 and 2; the middle one and the last one tell
  // the two button groups apart.
  void SetUp() override {
    hexa = popup("PopupHexagon");
    main = popup("Popup");
    main->popUpHexagon = hexa;
    GameObject* board = make("Board", root);
    for (int i = 0; i < 3; ++i) {
      GameObject* c = make("Cell" + std::to_string(i), board);
      c->transform().setPosition({float(i), 0, 0});
      c->addComponent<CheckNeighbours>();
      c->addComponent<OccupiedGrid>();
    }
    cell = &board->transform().child(1)->gameObject();
    last = &board->transform().child(2)->gameObject();
    hexa->buttonsToActivateOnlyIfLastChildIsSelected = {make("LastOnly")};
    hexa->buttonsToActivateOnlyIfNotLastChildIsSelected = {make("NotLastOnly")};
    t.frame();
  }
  ClickedOptionsPopupManager* hexa = nullptr;
  ClickedOptionsPopupManager* main = nullptr;
  GameObject* cell = nullptr;
  GameObject* last = nullptr;
};

TEST_F(Popup, AClickOpensTheVariantOfTheTemplateOverTheTargetAndASecondWithinAFifthOfASecondIsIgnored) {
  main->ClickedOnObject(&cell->transform());
  // The variant takes the target and the general popup stays without one, so only one popup works
  // on the cell.
  EXPECT_EQ(hexa->currentTarget.get(), &cell->transform());
  EXPECT_FALSE(main->currentTarget);
  // The popup is moved onto the cell it was opened for, here the middle one at x 1.
  plat::expectNear(hexa->transform().position(), {1, 0, 0}, 1e-5f);
  EXPECT_EQ(hexa->gameObject().getComponentInChildren<plat::InputField>(true)->text(), "5");
  EXPECT_TRUE(hexa->buttonsToActivateOnlyIfNotLastChildIsSelected[0]->activeSelf());
  EXPECT_FALSE(hexa->buttonsToActivateOnlyIfLastChildIsSelected[0]->activeSelf());
  // Only 0.1 s after the accepted click, so this one is dropped and the target stays the middle
  // cell.
  t.seconds(0.1f);
  main->ClickedOnObject(&last->transform());
  EXPECT_EQ(hexa->currentTarget.get(), &cell->transform());
  // Now 0.25 s after the accepted click but just 0.15 s after the ignored one. That this click
  // works shows that the wait of 0.2 s counts from the last accepted click.
  t.seconds(0.15f);
  main->ClickedOnObject(&last->transform());
  EXPECT_EQ(hexa->currentTarget.get(), &last->transform());
  EXPECT_TRUE(hexa->buttonsToActivateOnlyIfLastChildIsSelected[0]->activeSelf());
  hexa->HidePopup();
  // Hiding puts the popup at y -50, out of the way; the tolerance of 0 asks for exactly that
  // position.
  plat::expectNear(hexa->transform().position(), {0, -50, 0}, 0);
}

TEST_F(Popup, TheClickIsHandedOverAtMostOnce) {
  // With both popups naming each other, a click passed on without limit would go back and forth
  // forever. The first hand-over has to be the last, so hexa keeps the click.
  hexa->popUpHexagon = main;  // variants naming each other
  main->ClickedOnObject(&cell->transform());
  EXPECT_EQ(hexa->currentTarget.get(), &cell->transform());
  EXPECT_FALSE(main->currentTarget);
}

TEST_F(Popup, ButtonsOccupyLockFreeAndDeleteTheTarget) {
  main->ClickedOnObject(&cell->transform());
  auto* grid = cell->getComponent<OccupiedGrid>();
  hexa->PressedButton_Lock();
  EXPECT_EQ(grid->lockType, OccupiedGrid::LockType::Locked);
  // Locking raises both requests at once and leaves it to the cell to act on them later.
  EXPECT_TRUE(grid->setGridOccupied);
  EXPECT_TRUE(grid->setGridFree);
  // The frame gives the cell time to handle the lock before the next button is pressed.
  t.frame();
  hexa->PressedButton_Occupied();
  EXPECT_EQ(grid->lockType, OccupiedGrid::LockType::Occupied);
  hexa->PressedButton_DeleteParent();
  // The cell leaves its board during the call, so code that walks the children in the same frame
  // no longer meets it. The object itself lasts until the next frame, which is why it can still be
  // read here.
  EXPECT_EQ(cell->transform().parent(), nullptr);
  t.frame();
  EXPECT_FALSE(hexa->currentTarget);
  hexa->PressedButton_Delete();  // no target: nothing
}

TEST(PopupPrice, OnlyWholeNumbersFromZeroTo999AreAccepted) {
  struct Case {
    const char* text;
    int price;
  };
  // Spaces around the number are accepted, and a rejected text gives -1, which cannot be mistaken
  // for a price since prices start at 0. The last case does not fit a 32-bit int and must be
  // refused, not wrapped into a small number.
  const Case cases[] = {{"7", 7}, {" 42 ", 42}, {"0", 0}, {"999", 999}, {"1000", -1}, {"-5", -1},
                        {"abc", -1}, {"", -1}, {"3.5", -1}, {"99999999999", -1}};
  for (const Case& c : cases) EXPECT_EQ(ClickedOptionsPopupManager::ParsePrice(c.text), c.price) << c.text;
}

// ---------------------------------------------------------------- creator and copies

class Board : public Creator {
 protected:
  void SetUp() override {
    // The marker a locked cell shows. Its collider starts disabled and its price is 1, so the
    // tests can tell that a copy has enabled the one and carried over the other.
    GameObject* coverTpl = t->templates().build([](plat::Runtime& rt) {
      GameObject* marker = rt.createObject("LockedMarker");
      GameObject* cover = rt.createObject("Cover", &marker->transform());
      cover->addComponent<plat::BoxCollider>()->setEnabled(false);
      cover->addComponent<UnlockableGrid>()->price = 1;
      return marker;
    });
    // The cell template captures the cover template, so the cover has to be built first. The
    // button marks a cell as being edited, and copies are expected to lose it.
    GameObject* hexTpl = t->templates().build([coverTpl](plat::Runtime& rt) {
      GameObject* c = rt.createObject("Hexagon");
      c->addComponent<plat::MeshRenderer>();
      c->addComponent<CheckNeighbours>();
      c->addComponent<OccupiedGrid>()->lockedGridPrefab = coverTpl;
      c->addComponent<PhysicalButton>();
      return c;
    });
    types->gridPrefabHexagon = hexTpl;
    GameObject* creatorGo = make("LevelCreator", root);
    creator = creatorGo->addComponent<LevelCreator>();
    edited = generator("Edited", creatorGo);
    test = generator("TestGame", creatorGo);
    fresh = generator("NewLevel", creatorGo);
    // One creator drives three generators: the edited board, the test game and the new level. The
    // copying tests rely on the first being read and the other two being filled.
    creator->gridGeneratorLevelCreator = edited;
    creator->gridGeneratorTestGame = test;
    creator->gridGeneratorNewLevelPrefab = fresh;
    // Three columns by three rows give nine cells, with indices 0 to 8. The two frames let the
    // cells start before a test edits them.
    edited->columns = edited->rows = 3;
    edited->SpawnGrid();
    t.frames(2);
  }
  // The edits of a designer: cell 4 deleted, cell 6 locked at price 7; returns cell 6's state.
  OccupiedGrid* deleteFourLockSixAtSeven() {
    // Only the child order closes up after this deletion. The list from GetSpawnedGrids still has
    // the locked cell at index 6, while among the children it moves from 6 to 5.
    t->destroy(&edited->transform().child(4)->gameObject());
    auto* locked = edited->GetSpawnedGrids()[6]->gameObject().getComponent<OccupiedGrid>();
    locked->lockType = OccupiedGrid::LockType::Locked;
    locked->setGridOccupied = true;
    // The cell makes its cover from the locked template during these frames, so the price cannot
    // be set before them.
    t.frames(2);
    edited->GetSpawnedGrids()[6]->gameObject().getComponentInChildren<UnlockableGrid>(true)->ChangePrice(7);
    return locked;
  }
  // All generators share one types asset, so a board rebuilt for the test game gets the same cells
  // as the edited one.
  GridGenerator* generator(const std::string& name, GameObject* parent) {
    auto* g = make(name, parent)->addComponent<GridGenerator>();
    g->gridType = GridTypes::GridType::Hexagon;
    g->gridTypesAsset = types;
    return g;
  }
  GridTypesRef types = std::make_shared<GridTypes>();
  LevelCreator* creator = nullptr;
  GridGenerator* edited = nullptr;
  GridGenerator* test = nullptr;
  GridGenerator* fresh = nullptr;
};

TEST_F(Board, OpeningEntersCreatorModeAndClosingRemovesEveryGeneratedCell) {
  GameObject* hud = make("Hud", root);
  creator->objectsToDisableOnLevelCreatorMode = {hud};
  GameObject* hand = make("Hand", root);
  auto* handManager = hand->addComponent<TutorialHandManager>();
  handManager->tutorialHolder = make("HandHolder", hand);
  creator->OpenLevelCreator();
  EXPECT_FALSE(root->getComponent<ShowcaseParent>()->isInGameMode);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(handManager->tutorialHolder->activeSelf());
  // Still nine cells: opening must not put a second set beside the one spawned in SetUp.
  ASSERT_EQ(edited->transform().childCount(), 9u);
  creator->CloseLevelCreator();
  EXPECT_TRUE(root->getComponent<ShowcaseParent>()->isInGameMode);
  EXPECT_TRUE(hud->activeSelf());
  // Checked without a frame in between, so the cells must leave the board during the call itself.
  EXPECT_EQ(edited->transform().childCount(), 0u);
}

TEST_F(Board, ATestGameCopiesTheBoardWithItsDeletedAndLockedCellsAndLeavesTheEditedBoardAlone) {
  creator->OpenLevelCreator();
  ASSERT_EQ(edited->GetSpawnedGrids().size(), 9u);
  OccupiedGrid* locked = deleteFourLockSixAtSeven();
  // Taken after the edits, so the comparison at the end covers only what copying does.
  const size_t buttonsBefore = edited->gameObject().getComponentsInChildren<PhysicalButton>().size();

  // Starts the delay a first time. At the check for zero cells 1.1 s have passed since this press
  // but only 0.7 s since the second, so cells would already be there if the first press still
  // counted.
  creator->SpawnGridsForTestGame();
  t.seconds(0.4f);
  creator->SpawnGridsForTestGame();  // a second press within the copy delay restarts it
  t.seconds(0.7f);
  EXPECT_EQ(test->transform().childCount(), 0u);
  // Brings the time since the second press to 0.86 s, just past the copy delay.
  t.seconds(0.16f);
  // Copying works in two steps. The full grid is spawned first, so the indices match those of the
  // edited board, and only later are the deleted cells taken out, which leaves eight.
  EXPECT_EQ(test->transform().childCount(), 9u);  // rebuilt 3 x 3
  t.seconds(0.5f);
  EXPECT_EQ(test->transform().childCount(), 8u);  // the deleted cell removed
  // Test cells are for playing, so the editing buttons must be gone from them.
  EXPECT_TRUE(test->gameObject().getComponentsInChildren<PhysicalButton>().empty());
  t.frames(2);
  // The copy's cell 5 is the edited cell 6 (one before it was deleted).
  GameObject& copyLocked = test->transform().child(5)->gameObject();
  EXPECT_TRUE(copyLocked.getComponent<OccupiedGrid>()->IsOccupied());
  auto* cover = copyLocked.getComponentInChildren<UnlockableGrid>(true);
  ASSERT_NE(cover, nullptr);
  // The designer's price of 7 is carried over and not the template's 1.
  EXPECT_EQ(cover->GetTempPrice(), 7);
  EXPECT_TRUE(cover->getComponent<plat::BoxCollider>()->enabled());
  // Adds 1 for each occupied cell, so a lock copied to a wrong or second cell would change the
  // sum.
  int occupied = 0;
  for (plat::Transform* c : test->transform().children()) occupied += c->gameObject().getComponent<OccupiedGrid>()->IsOccupied();
  EXPECT_EQ(occupied, 1);

  // The edited board must still have its eight cells, all their buttons and its lock, which shows
  // that the copy was not made by moving or stripping the originals.
  EXPECT_EQ(edited->transform().childCount(), 8u);
  EXPECT_EQ(edited->gameObject().getComponentsInChildren<PhysicalButton>().size(), buttonsBefore);
  EXPECT_TRUE(locked->IsOccupied());
}

TEST_F(Board, ANutBoardCopyLeavesTheEditedNutsAndSpawnersInPlace) {
  creator->levelCreatorType = LevelCreator::LevelCreatorType::NutsSortCreator;
  GameObject* cellGo = &edited->transform().child(0)->gameObject();
  // The nut sits under the spawner as it does while editing. In the copy the spawner is expected
  // to go and the nut to become a direct child of the cell.
  GameObject* spawner = make("NutSpawner", cellGo);
  GameObject* nut = make("Nut", spawner);
  // Not selectable while editing; the copy has to switch this on for play.
  nut->addComponent<SelectableAfterPlaced>()->canSelectAtStart = false;
  make("Bottom", cellGo);  // a piece already on the cell keeps its place
  // If the copied generator kept this flag, it would spawn a fresh grid over the copied cells when
  // it starts. The copy has to clear it while the edited board keeps it.
  edited->spawnGridAtStart = true;
  t.frame();

  creator->SpawnGridsForLevelPrefab();  // the new level's copy leaves it alone too
  t.seconds(0.85f);
  // A nut board is copied as one object, the generator with all its cells, so the holder has a
  // single child and not one for each cell.
  ASSERT_EQ(fresh->transform().childCount(), 1u);
  creator->SpawnGridsForTestGame();
  t.seconds(0.85f);
  ASSERT_EQ(test->transform().childCount(), 1u);
  plat::Transform& copy = *test->transform().child(0);
  // The first child of the holder is the copied generator, and below that is the copy of the
  // edited cell 0.
  plat::Transform* copyCell = copy.child(0);
  EXPECT_EQ(copyCell->find("NutSpawner"), nullptr);
  ASSERT_NE(copyCell->find("Nut"), nullptr);
  EXPECT_TRUE(copyCell->find("Nut")->gameObject().getComponent<SelectableAfterPlaced>()->canSelect);
  // Inactive children are searched as well, so a hidden button does not go unnoticed.
  EXPECT_TRUE(copy.gameObject().getComponentsInChildren<PhysicalButton>(true).empty());
  EXPECT_FALSE(copy.gameObject().getComponent<GridGenerator>()->spawnGridAtStart);

  EXPECT_EQ(nut->transform().parent(), &spawner->transform());  // the edited board is untouched
  EXPECT_EQ(spawner->transform().parent(), &cellGo->transform());
  EXPECT_FALSE(nut->getComponent<SelectableAfterPlaced>()->canSelectAtStart);
  EXPECT_TRUE(edited->spawnGridAtStart);
  EXPECT_FALSE(edited->gameObject().getComponentsInChildren<PhysicalButton>().empty());

  // Closing deletes the test board's cells, the copied generator among them, and every cell once.
  creator->CloseLevelCreator();
  // Both holders must be empty at once, without waiting for a frame.
  EXPECT_EQ(test->transform().childCount(), 0u);
  EXPECT_EQ(edited->transform().childCount(), 0u);
}

TEST_F(Board, ASavedBoardIsListedAndLoadedAgainAndClosingWithUnsavedWorkAsksFirst) {
  GameObject* ask = make("UnsavedWork");
  ask->setActive(false);
  // With this popup assigned, closing an edited board has to stop and ask instead of deleting the
  // work.
  creator->unsavedWorkPopup = ask;
  creator->OpenLevelCreator();
  // A board that has only been opened counts as unchanged.
  EXPECT_FALSE(creator->HasUnsavedWork());
  deleteFourLockSixAtSeven();
  EXPECT_TRUE(creator->HasUnsavedWork());

  creator->CloseLevelCreator();  // asks instead
  EXPECT_TRUE(ask->activeSelf());
  EXPECT_EQ(edited->transform().childCount(), 8u);
  EXPECT_FALSE(root->getComponent<ShowcaseParent>()->isInGameMode);
  // Cancelling only hides the question; the board and the creator mode stay as they were.
  creator->CancelCloseLevelCreator();
  EXPECT_FALSE(ask->activeSelf());

  creator->SaveLevel();
  EXPECT_EQ(creator->lastSavedNumber, 1);
  EXPECT_FALSE(creator->HasUnsavedWork());
  // A second save takes the next free number and does not overwrite level 1.
  creator->SaveLevel();
  EXPECT_EQ(creator->SavedLevels(), (std::vector<int>{1, 2}));
  std::string text, error;
  ASSERT_EQ(plat::TextFile::read(t.dataDir() + "/creator_level_1.json", text, error), plat::TextFile::Result::Ok);
  auto file = CreatorLevelFile::FromJson(text, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->deleted, (std::vector<int>{4}));
  // The fields are cell, lock type and price. The cell is 6, its index in the full grid, and not
  // 5, its place among the remaining children.
  EXPECT_EQ(file->markers, (std::vector<CreatorLevelFile::Marker>{{6, 0, 7}}));
  EXPECT_EQ(file->columns, 3);

  creator->CloseLevelCreator();  // saved: closes at once
  EXPECT_FALSE(ask->activeSelf());
  // The save has cleared the unsaved state, so the same call that asked before now empties the
  // board.
  EXPECT_EQ(edited->transform().childCount(), 0u);
  creator->OpenLevelCreator();
  creator->LoadLevel(1);
  t.frames(2);
  // Eight cells show that loading replaced the board that opening produced and took out cell 4
  // again.
  ASSERT_EQ(edited->transform().childCount(), 8u);
  GameObject& again = edited->GetSpawnedGrids()[6]->gameObject();
  EXPECT_TRUE(again.getComponent<OccupiedGrid>()->IsOccupied());
  EXPECT_EQ(again.getComponentInChildren<UnlockableGrid>(true)->GetTempPrice(), 7);
  // Loading also sets what later edits are compared with, so a board fresh from its file has
  // nothing to save.
  EXPECT_FALSE(creator->HasUnsavedWork());

  plat::LogCapture log;
  // Level 5 was not saved and -1 is no level number. Each call has to log exactly one error, which
  // makes two.
  creator->LoadLevel(5);
  creator->LoadLevel(-1);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 2);
  EXPECT_EQ(CreatorLevelFile::PathFor(t.dataDir(), 1000), "");
}

TEST_F(Board, ANutBoardIsSavedWithItsNutsAndLoadsAgainWithoutRuntimeState) {
  creator->levelCreatorType = LevelCreator::LevelCreatorType::NutsSortCreator;
  // Cells that carry a nut spawner, and a nut template the creator offers.
  edited->gridPrefabHexagon = t->templates().build([](plat::Runtime& rt) {
    // This cell template has a spawner child and no button, and it is set on the generator itself,
    // so the respawn below replaces the hexagon cells with nut cells.
    GameObject* c = rt.createObject("NutCell");
    c->addComponent<CheckNeighbours>();
    c->addComponent<OccupiedGrid>();
    rt.createObject("NutSpawner", &c->transform());
    return c;
  });
  const StackColorsRef palette = rgb();
  GameObject* nutTpl = nutTemplate(palette);
  // Saved nuts are stored by template name, so loading needs this list to find the template again.
  creator->placeableTemplates = {nutTpl};
  edited->SpawnGrid();
  t.frames(2);
  // Puts a nut on a cell either below its spawner or directly on the cell, at height y and with
  // the palette colour of the given index. The saved file has to tell the two places apart.
  auto nutOn = [&](int cell, bool inSpawner, int colour, float y) {
    plat::Transform& c = *edited->GetSpawnedGrids()[static_cast<size_t>(cell)];
    GameObject* n = t->instantiate(*nutTpl, inSpawner ? c.find("NutSpawner") : &c);
    n->transform().setLocalPosition({0, y, 0});
    n->getComponent<ColorManager>()->ChangeColor(palette->at(colour));
    return n;
  };
  nutOn(0, true, 0, 0.1f);
  nutOn(0, true, 2, 0.2f);
  GameObject* loose = nutOn(2, false, 1, 0.1f);
  // The last cell is deleted, so the child positions of the other cells stay equal to their
  // indices.
  t->destroy(&edited->transform().child(8)->gameObject());
  t.frame();

  creator->SaveLevel();
  std::string text, error;
  ASSERT_EQ(plat::TextFile::read(CreatorLevelFile::PathFor(t.dataDir(), 1), text, error), plat::TextFile::Result::Ok);
  std::optional<CreatorLevelFile> file = CreatorLevelFile::FromJson(text, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->kind, CreatorLevelFile::Nuts);
  EXPECT_EQ(file->deleted, (std::vector<int>{8}));
  ASSERT_EQ(file->placed.size(), 3u);
  // The second nut of cell 0, in the spawner at height 0.2 with colour index 2, which is blue.
  // Nuts are listed cell by cell and from the bottom up, so it comes before the loose nut on cell
  // 2.
  EXPECT_EQ(file->placed[1], (CreatorLevelFile::Placed{0, true, "Nut", {0, 0.2f, 0}, {0, 0, 0}, 2, false}));
  EXPECT_EQ(file->placed[2].slot, 2);
  EXPECT_FALSE(file->placed[2].inSpawner);

  // What the game does with the board meanwhile is not part of the level.
  loose->getComponent<SelectableAfterPlaced>()->canSelect = true;
  creator->SpawnGridsForTestGame();
  t.seconds(1.0f);
  creator->SaveLevel();
  std::string again;
  ASSERT_EQ(plat::TextFile::read(CreatorLevelFile::PathFor(t.dataDir(), 2), again, error), plat::TextFile::Result::Ok);
  // Both files must match character for character. A nut made selectable and a running test game
  // are play state and may not find their way into the level.
  EXPECT_EQ(again, text);

  // Clears the board first, so whatever the snapshot finds afterwards was rebuilt from the file.
  edited->DeleteCurrentGrids();
  creator->LoadLevel(1);
  t.frames(3);
  std::optional<CreatorLevelFile> now = creator->Snapshot();
  ASSERT_TRUE(now);
  // Compares the rebuilt board with the saved file as a whole: cells, deletions, nuts, colours and
  // places.
  EXPECT_EQ(*now, *file);
  EXPECT_FALSE(creator->HasUnsavedWork());
  EXPECT_EQ(edited->GetSpawnedGrids()[0]->find("NutSpawner")->childCount(), 2u);

  plat::LogCapture log;
  // The file on disk is still a nut board; only the creator's type changes, so the refusal has to
  // come from the kind stored in the file.
  creator->levelCreatorType = LevelCreator::LevelCreatorType::HexaSortCreator;
  creator->LoadLevel(1);  // a nut board is not loaded into a hexagon creator
  EXPECT_TRUE(log.contains("another kind"));
}

// ---------------------------------------------------------------- screwed plates

class PlateCopies : public Creator {
 protected:
  // The edited board is built by hand: one layer with a plank and a screw, the plank with the
  // editing components a copy should lose. Two empty holders stand ready for the test game and the
  // new level.
  void SetUp() override {
    GameObject* creatorGo = make("LevelCreator", root);
    creator = creatorGo->addComponent<LevelCreator>();
    creator->levelCreatorType = LevelCreator::LevelCreatorType::ScrewsJamCreator;
    GameObject* holder = make("Objects", creatorGo);
    holder->addComponent<LayersManager>();
    GameObject* layer = make("Layer0", holder);
    shape = make("Shape_Plank", layer);
    shape->addComponent<plat::BoxCollider>()->setSize({2, 0.5f, 0.1f});
    shape->addComponent<plat::Rigidbody>();
    shape->addComponent<PhysicalButton>();
    shape->addComponent<DestroyGameobject>();
    shape->addComponent<ColorManager>();
    GameObject* screw = make("Screw", layer);
    screw->addComponent<Screw>();
    screw->transform().setRotation(plat::Quat::euler(0, 0, 45));
    creator->objectsHolderLevelCreator = &holder->transform();
    creator->objectsHolderTestGame = &make("TestGame", creatorGo)->transform();
    creator->objectsHolderNewLevelPrefab = &make("NewLevel", creatorGo)->transform();
    t.frame();
    // The designer turned the screw after placing it.
    screw->transform().setRotation(plat::Quat::euler(0, 0, 135));
    screwForward = screw->transform().forward();
  }
  // Returns null when the holder is empty, and callers stop on that. A function with a return
  // value cannot use the ASSERT macros, so the count is only an EXPECT here.
  GameObject* copyIn(plat::Transform& holder) {
    EXPECT_EQ(holder.childCount(), 1u);
    return holder.childCount() ? &holder.child(0)->gameObject() : nullptr;
  }
  LevelCreator* creator = nullptr;
  GameObject* shape = nullptr;
  Vec3 screwForward;
};

TEST_F(PlateCopies, ACopyTurnsItsScrewsAsEditedAndItsShapesBecomeScrewedPlates) {
  // Both kinds of copy run on the same edited board, so the second pass also shows that the first
  // one left it usable.
  for (bool testGame : {true, false}) {
    SCOPED_TRACE(testGame ? "test game" : "new level");
    // These calls copy at once, without the delay of the button path, so the result can be
    // examined before a frame has run.
    if (testGame) creator->SpawnGridsForTestGameRealSpawn();
    else creator->SpawnGridsForNewLevelPrefab();
    GameObject* copy = copyIn(testGame ? *creator->objectsHolderTestGame : *creator->objectsHolderNewLevelPrefab);
    ASSERT_NE(copy, nullptr);
    const std::vector<Screw*> screws = copy->getComponentsInChildren<Screw>(true);
    ASSERT_EQ(screws.size(), 1u);
    EXPECT_LT(Vec3::distance(screws[0]->transform().forward(), screwForward), 1e-4f);
    // The first child of the copy is its Layer0; the plank is looked up there by name.
    plat::Transform* plate = copy->transform().child(0)->find("Shape_Plank");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->gameObject().getComponent<PhysicalButton>(), nullptr);
    EXPECT_EQ(plate->gameObject().getComponent<DestroyGameobject>(), nullptr);
    auto* manager = plate->gameObject().getComponent<ScrewManager>();
    ASSERT_NE(manager, nullptr);
    // The new level keeps no pinning of its own; the test game pins on its first frames.
    EXPECT_EQ(manager->canCheckForScrews, testGame);
    auto* colour = plate->gameObject().getComponent<ColorManager>();
    // The test game drops the colour manager, while a new level keeps it and has it load its
    // colour at start.
    if (testGame) EXPECT_EQ(colour, nullptr);
    else EXPECT_TRUE(colour && colour->loadColorAtStart);
    // Copies are to show all their layers when they start, unlike the edited board, which is
    // worked on one layer at a time.
    EXPECT_TRUE(copy->getComponent<LayersManager>()->loadAllLayersOnStart);
  }
  // The edited plate keeps its button and has no screw mechanics; its screw stays where it was.
  plat::Transform& layer = *creator->objectsHolderLevelCreator->child(0);
  ASSERT_NE(layer.find("Screw"), nullptr);
  EXPECT_LT(Vec3::distance(layer.find("Screw")->forward(), screwForward), 1e-4f);
  // The edited plank must keep its button and gain no ScrewManager, so all the changes above were
  // made to the copies.
  EXPECT_NE(shape->getComponent<PhysicalButton>(), nullptr);
  EXPECT_EQ(shape->getComponent<ScrewManager>(), nullptr);
  EXPECT_FALSE(creator->objectsHolderLevelCreator->gameObject().getComponent<LayersManager>()->loadAllLayersOnStart);
}

TEST_F(PlateCopies, ANewLevelKeepsItsPlatesResetThroughTheirStartUp) {
  creator->SpawnGridsForNewLevelPrefab();
  GameObject* copy = copyIn(*creator->objectsHolderNewLevelPrefab);
  ASSERT_NE(copy, nullptr);
  plat::Transform* plate = copy->transform().child(0)->find("Shape_Plank");
  ASSERT_NE(plate, nullptr);
  const Vec3 at = plate->position();
  t.seconds(2.0f);  // longer than a plate's start-up pinning
  auto* manager = plate->gameObject().getComponent<ScrewManager>();
  // The new level is a stored board and not one in play: even after its start-up the plate has no
  // hinges, looks for no screws and has a collider that is enabled but only a trigger.
  EXPECT_TRUE(manager->activeHinges.empty());
  EXPECT_FALSE(manager->canCheckForScrews);
  auto* collider = plate->gameObject().getComponent<plat::BoxCollider>();
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(collider->isTrigger());
  // The plate has to stay where it was copied; a plate left to gravity for 2 s would have fallen
  // far beyond this tolerance.
  EXPECT_LT(Vec3::distance(plate->position(), at), 1e-4f);
}

TEST_F(PlateCopies, ATestGamePlatePinsItsOwnScrewAndLeavesTheEditedOneInPlace) {
  // The screw passes through the plate; the test game's copy lies exactly over the edited board.
  plat::Transform& layer = *creator->objectsHolderLevelCreator->child(0);
  GameObject* screw = &layer.find("Screw")->gameObject();
  // Gives the edited screw a collider that a plate lying over it could meet. It is added before
  // the copying, so the copied screw gets one too.
  screw->addComponent<plat::SphereCollider>()->setRadius(0.2f);
  // Both edited pieces are kinematic, so they do not fall during the two seconds and still lie
  // under the copy.
  screw->addComponent<plat::Rigidbody>()->setIsKinematic(true);
  shape->getComponent<plat::Rigidbody>()->setIsKinematic(true);
  creator->SpawnGridsForTestGameRealSpawn();
  t.seconds(2.0f);
  // A changed parent would mean that the copied plate had taken the edited screw for its own.
  EXPECT_EQ(screw->transform().parent(), &layer);
  GameObject* copy = copyIn(*creator->objectsHolderTestGame);
  ASSERT_NE(copy, nullptr);
  auto* plate = copy->transform().child(0)->find("Shape_Plank")->gameObject().getComponent<ScrewManager>();
  // Two screws overlap the plate, the copied and the edited one. Exactly one may be pinned, and
  // the check below rules out the edited one.
  ASSERT_EQ(plate->screws.size(), 1u);
  EXPECT_NE(plate->screws[0].get(), screw);
}

class LayerFiles : public PlateCopies {
 protected:
  // Extends the hand-made board with a second layer, two templates and a placing tool that offers
  // both. One plank goes on the first layer and one screw piece on the second, so a save has a
  // template piece on each.
  void SetUp() override {
    PlateCopies::SetUp();
    plat::Transform& holder = *creator->objectsHolderLevelCreator;
    make("Layer1", &holder.gameObject());
    palette->colors = {plat::Color::red(), plat::Color::green()};
    plank = t->templates().build([this](plat::Runtime& rt) {
      GameObject* p = rt.createObject("Plank");
      auto mat = std::make_shared<plat::Material>("Plank");
      p->addComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
      auto* cm = p->addComponent<ColorManager>();
      cm->stackColors = palette;
      cm->thisMaterial = mat;
      return p;
    });
    screwTpl = t->templates().build([](plat::Runtime& rt) {
      GameObject* s = rt.createObject("ScrewPiece");
      s->addComponent<Screw>();
      return s;
    });
    tool = make("Tool", root)->addComponent<PlaceSelectedObject>();
    tool->objectsPrefabsList = {plank};
    tool->specificObjectToPlacePrefab = screwTpl;
    GameObject* a = t->instantiate(*plank, holder.child(0));
    a->transform().setLocalPosition({0.5f, 1.2f, 0});
    a->transform().setLocalEulerAngles({0, 0, 45});
    // Green is index 1 in this two-colour palette, and that index is what the file stores.
    a->getComponent<ColorManager>()->ChangeColor(plat::Color::green());
    GameObject* b = t->instantiate(*screwTpl, holder.child(1));
    b->transform().setLocalPosition({-0.3f, 0.7f, -0.1f});
    t.frame();
  }
  StackColorsRef palette = std::make_shared<StackColors>();
  GameObject* plank = nullptr;
  GameObject* screwTpl = nullptr;
  PlaceSelectedObject* tool = nullptr;
};

TEST_F(LayerFiles, TheLayeredBoardIsSavedWithoutTheHeldObjectAndLoadsAgain) {
  tool->SelectObject(0);  // still held: not part of the level
  ASSERT_TRUE(tool->IsPlacingObject());
  creator->SaveLevel();
  std::string error;
  std::optional<CreatorLevelFile> file = CreatorLevelFile::Load(t.dataDir(), 1, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->kind, CreatorLevelFile::Layers);
  EXPECT_EQ(file->layers, 2);
  ASSERT_EQ(file->placed.size(), 2u);  // the hand-made plate and screw of the fixture are not from a template
  // Slot is the layer index here, and the position and angles are relative to that layer.
  EXPECT_EQ(file->placed[0], (CreatorLevelFile::Placed{0, false, "Plank", {0.5f, 1.2f, 0}, {0, 0, 45}, 1, false}));
  EXPECT_EQ(file->placed[1].prefab, "ScrewPiece");
  EXPECT_EQ(file->placed[1].slot, 1);
  // The screw piece has no ColorManager, and -1 records that there is no colour.
  EXPECT_EQ(file->placed[1].color, -1);

  // Edits after the save are undone by loading it again; objects not from a template stay.
  plat::Transform& holder = *creator->objectsHolderLevelCreator;
  // Immediate destruction is needed because the unsaved check and the load follow without a frame
  // in between.
  t->destroyImmediate(tool->GetCurrentlySelectedObject());
  // Removes the saved screw piece and, with the next line, puts a plank in its layer. The number
  // of pieces stays two, so the check for unsaved work has to compare more than a count.
  t->destroyImmediate(&holder.child(1)->child(0)->gameObject());
  t->instantiate(*plank, holder.child(1));
  EXPECT_TRUE(creator->HasUnsavedWork());
  creator->LoadLevel(1);
  // The load takes effect within the call, so the snapshot already equals the file with no frame
  // run.
  EXPECT_EQ(creator->Snapshot(), file);
  EXPECT_FALSE(creator->HasUnsavedWork());
  // The hand-made plank and screw are not in the file, and loading may only clear pieces that come
  // from a template.
  EXPECT_NE(holder.child(0)->find("Shape_Plank"), nullptr);
  EXPECT_NE(holder.child(0)->find("Screw"), nullptr);
}

TEST(CreatorLevelFiles, BadFieldsAreNamedAndRefused) {
  // The default file is a valid board of one cell, so each case below spoils a single field and
  // the refusal must come from that field.
  const std::string good = CreatorLevelFile{}.ToJson();
  // Builds the JSON of one placed object; a case changes the prefab, the position or the slot and
  // keeps the rest valid.
  auto placed = [](const std::string& prefab, const std::string& position = "[0, 0, 0]", int slot = 0) {
    return "{\"slot\": " + std::to_string(slot) + ", \"inSpawner\": false, \"prefab\": \"" + prefab +
           "\", \"position\": " + position + ", \"rotation\": [0, 0, 0], \"color\": 0, \"hidden\": false}";
  };
  // Inserts the variant just before the closing brace, so the object stays well-formed and only
  // the value is in question.
  auto variantOf = [](std::string object, const std::string& v) { return object.insert(object.size() - 1, ", \"variant\": " + v); };
  std::string error;
  ASSERT_TRUE(CreatorLevelFile::FromJson(good, error)) << error;
  struct Case {
    std::string from, to, field;
  };
  // Each case gives the text to replace, its replacement and the field the error must name. For
  // example, a deleted cell 7 cannot exist on a board of 1 x 1, where 0 is the only index, and a
  // price of 1000 is one above the highest allowed.
  const Case cases[] = {{"\"columns\": 1", "\"columns\": 0", "columns"},
                        {"\"rows\": 1", "\"rows\": \"many\"", "rows"},
                        {"\"gridType\": 0", "\"gridType\": 1.5", "gridType"},
                        {"\"markers\": []", "\"markers\": [{\"cell\": 0, \"lockType\": 0, \"price\": 1000}]", "price"},
                        {"\"deleted\": []", "\"deleted\": [7]", "deleted[0]"},
                        {"\"deleted\": []", "\"deleted\": 3", "lists"},
                        {"\"kind\": 0", "\"kind\": 3", "kind"},
                        {"\"placed\": []", "\"placed\": [" + placed("../Nut") + "]", "prefab"},
                        {"\"placed\": []", "\"placed\": [" + placed("Nut", "[0, 1]") + "]", "position"},
                        {"\"placed\": []", "\"placed\": [" + placed("Nut", "[0, 1, 1e9]") + "]", "position[2]"},
                        {"\"placed\": []", "\"placed\": [" + placed("Nut", "[0, 0, 0]", 7) + "]", "slot"},
                        {"\"placed\": []", "\"placed\": [" + variantOf(placed("Bolt"), "-1") + "]", "variant"},
                        {"\"placed\": []", "\"placed\": [" + variantOf(placed("Bolt"), "64") + "]", "variant"}};
  for (const Case& c : cases) {
    std::string text = good;
    // The search text must match what ToJson writes, down to the space after the colon. If the
    // format changes, find returns npos and replace throws.
    text.replace(text.find(c.from), c.from.size(), c.to);
    EXPECT_FALSE(CreatorLevelFile::FromJson(text, error)) << c.to;
    // The message has to name the field, with its index where the field is a list, so that a
    // damaged file can be put right by hand.
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
  // This is valid JSON, but a level must be an object at the top, so an array is refused as well.
  EXPECT_FALSE(CreatorLevelFile::FromJson("[1, 2]", error));
}

}  // namespace
}  // namespace Vantorel
