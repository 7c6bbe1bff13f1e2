/*
 * Builds three creator scenes, for hexagon boards, nut boards and screwed plates, and one play
 * scene for each level saved from them. registerWith has to run first: it registers the scenes and
 * the templates that the scene builders fetch by name, and adds a play scene for each level file
 * found in the data directory. A creator scene makes a LevelCreator below a template root, gives
 * it the work to edit and a separate place for the test copy, and then lays the screen tools over
 * it. Saving reports the level's number to a listener, which registers its scene and lists it at
 * once. Playing loads that scene, which reads the file again and hands plates to KitScene and
 * boards to StackScene.
 */
#include "content/LevelCreatorScene.h"

#include <algorithm>
#include <map>

#include "content/KitScene.h"
#include "content/Palette.h"
#include "content/PlatesScene.h"
#include "content/SceneUi.h"
#include "content/StackScene.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/PhysicalButton.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoltHolder.h"
#include "mechanics/ClickedOptionsPopupManager.h"
#include "mechanics/CreatorLevelFile.h"
#include "mechanics/CreatorNutSpawner.h"
#include "mechanics/ClickableScrewManager.h"
#include "mechanics/LayersManager.h"
#include "mechanics/LevelCreator.h"
#include "mechanics/PlaceSelectedObject.h"
#include "mechanics/Screw.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stacks/GridGenerator.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/UnlockableGrid.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

constexpr const char* kCreatorCell = "CreatorCell";
constexpr const char* kCreatorLocked = "CreatorLockedMarker";
constexpr int kLockPrice = 5;  // what a cell locked in the creator costs, as the popup's price field starts
// The level number is appended to make the scene name, so level 7 is played as "Creator_Level_7".
constexpr const char* kSavedPrefix = "Creator_Level_";
const plat::Color kHighlight(1, 0.9f, 0.45f, 1);
const plat::Color kButton(0.25f, 0.6f, 0.95f, 1);
constexpr float kRowHeight = 110;

// A board cell the designer can right-click: its in-world button opens the options popup.
GameObject* buildCreatorCell(plat::Runtime& rt) {
  GameObject* c = StackScene::buildCell(rt);
  c->setName(kCreatorCell);
  // Replaces the marker set by the stack scene's cell with the creator's own, which carries the
  // creator's price. The marker template has to be registered by the time this runs.
  c->getComponent<Vantorel::OccupiedGrid>()->lockedGridPrefab = rt.templates().get(kCreatorLocked);
  auto* b = c->addComponent<Vantorel::PhysicalButton>();
  b->highlightColor = kHighlight;
  b->onlyHighlightInLevelCreatorMode = true;
  // The button answers its own right click, so the template holds no reference to the popup of a
  // particular scene.
  b->OnRightMousePressed.addBinding(b, &Vantorel::PhysicalButton::ActivateClickedOnPopup);
  return c;
}

// ---------------------------------------------------------------- nut boards

constexpr const char* kNut = "Nut";
constexpr const char* kCreatorNutCell = "CreatorNutCell";

// A nut to stack on a cell: coloured from the palette, selectable once copied for play.
GameObject* buildNut(plat::Runtime& rt) {
  GameObject* nut = KitScene::cube(rt, kNut, nullptr, Vec3::zero(), Vec3(0.7f, 0.09f, 0.7f), Palette::flat()->at(0));
  nut->getComponent<plat::BoxCollider>()->setEnabled(false);  // clicks go to the cell below
  auto* colour = nut->addComponent<Vantorel::ColorManager>();
  colour->stackColors = Palette::flat();
  // This is the very material that cube() put on the renderer. Giving the renderer another one
  // later would leave the colour manager holding a material that is no longer shown.
  colour->thisMaterial = nut->getComponent<plat::MeshRenderer>()->sharedMaterial();
  auto* piece = nut->addComponent<Vantorel::SelectableAfterPlaced>();
  piece->canSelectAtStart = false;
  piece->levitateAmountLocalOffset = {0, 0.8f, 0};
  return nut;
}

// A cell of a nut board: a click stacks a nut in its spawner, a right click opens its options.
GameObject* buildCreatorNutCell(plat::Runtime& rt) {
  // Starts from the plain creator cell, so the right-click options and the lock marker come along;
  // what is added here is a new name, the spawner and the left click.
  GameObject* c = buildCreatorCell(rt);
  c->setName(kCreatorNutCell);
  GameObject* spawnerObj = rt.createObject("NutSpawner", &c->transform());
  auto* spawner = spawnerObj->addComponent<Vantorel::CreatorNutSpawner>();
  spawner->nutPrefab = rt.templates().get(kNut);
  // The same palette as on the nut template, so a colour index means the same colour to the
  // spawner and to the nut.
  spawner->palette = Palette::flat();
  c->getComponent<Vantorel::PhysicalButton>()->OnButtonPressed.addBinding(spawner, &Vantorel::CreatorNutSpawner::AddNut);
  return c;
}

// The tilted orthographic view of the hexagon and nut creators, also used for the message shown
// when a saved level cannot be loaded. The plates creator uses KitScene's perspective camera
// instead.
plat::Camera* camera(plat::Runtime& rt) {
  GameObject* camObj = rt.createObject("Main Camera");
  camObj->setTag("MainCamera");
  camObj->transform().setPosition({0, 14, -8.5f});
  // caption() turns its canvases by the same 58 degrees. Change both together, or the captions no
  // longer face the view squarely.
  camObj->transform().setEulerAngles({58, 0, 0});
  auto* cam = camObj->addComponent<plat::Camera>();
  cam->setOrthographic(true);
  cam->setOrthographicSize(8);
  cam->setFarClipPlane(60);
  cam->setClearFlags(plat::CameraClearFlags::SolidColor);
  cam->setBackgroundColor(plat::Color(0.9f, 0.88f, 0.84f, 1));
  GameObject* light = rt.createObject("Directional Light");
  light->transform().setEulerAngles(Vec3(55, -30, 0));
  light->addComponent<plat::Light>();
  return cam;
}

// Sets up a generator without asking it for cells; the caller runs UpdateGrid when it wants them
// at once. The defaults are one ring of hexagons around a centre cell, and a caller may overwrite
// them before that call, as the nut rows do. The cells prefix keeps the names of edited and test
// cells apart.
Vantorel::GridGenerator* board(plat::Runtime& rt, const std::string& name, const std::string& cells,
                               plat::Transform& parent, float z) {
  GameObject* go = rt.createObject(name, &parent);
  go->transform().setPosition({0, 0, z});
  auto* g = go->addComponent<Vantorel::GridGenerator>();
  g->gridType = Vantorel::GridTypes::GridType::Hexagon;
  g->spawnPattern = Vantorel::GridGenerator::SpawnPattern::Circular;
  g->outerRings = 1;
  g->columnDistance = 1.3f;
  g->cellNamePrefix = cells;
  // All four shapes get the same template, so a change of gridType alone does not change which
  // cell is used.
  g->gridPrefabHexagon = g->gridPrefabSquare = g->gridPrefabRectangle = g->gridPrefabCoin =
      rt.templates().get(kCreatorCell);
  return g;
}

// A world-space caption floating over a point, facing the tilted camera.
void caption(plat::Runtime& rt, plat::Transform& parent, const Vec3& at, const std::string& text) {
  GameObject* tag = rt.createObject("CaptionCanvas", &parent);
  plat::RectTransform::of(*tag)->setSizeDelta(Vec2(160, 60));
  tag->addComponent<plat::Canvas>()->setRenderMode(plat::Canvas::RenderMode::WorldSpace);
  tag->transform().setLocalPosition(at);
  tag->transform().setEulerAngles({58, 0, 0});
  // Shrinks the 160 by 60 canvas to 0.96 by 0.36 world units under an unscaled parent. That is
  // just less than the 1.0 between two popup buttons, so neighbouring captions do not overlap.
  tag->transform().setLocalScale({0.006f, 0.006f, 0.006f});
  SceneUi::label(rt, "Caption", tag->transform(), Vec2(80, 30), text, 44)->setColor(plat::Color(0.1f, 0.1f, 0.15f, 1));
}

// The options popup: a row of in-world buttons that floats over the right-clicked cell.
void popup(plat::Runtime& rt) {
  GameObject* go = rt.createObject("OptionsPopup");
  GameObject* frame = rt.createObject("Frame", &go->transform());
  GameObject* movable = rt.createObject("Movable", &frame->transform());
  auto* p = go->addComponent<Vantorel::ClickedOptionsPopupManager>();
  p->distanceOffsetFromTargetDown = {0, -1.2f, 0.9f};  // over and in front of a cell beyond the centre
  p->distanceOffsetFromTargetUp = {0, 1.2f, -0.9f};
  using Popup = Vantorel::ClickedOptionsPopupManager;
  // One row per option: object name, caption, the manager's method to call, and colour. A new
  // option needs a row here and a new start value for x below.
  const struct {
    const char* name;
    const char* text;
    void (Popup::*op)();
    plat::Color colour;
  } buttons[] = {
      {"Popup_Occupy", "Block", &Popup::PressedButton_Occupied, {0.3f, 0.3f, 0.35f, 1}},
      {"Popup_Lock", "Lock", &Popup::PressedButton_Lock, {0.75f, 0.55f, 0.25f, 1}},
      {"Popup_Free", "Free", &Popup::PressedButton_Free, {0.4f, 0.8f, 0.45f, 1}},
      {"Popup_Delete", "Delete", &Popup::PressedButton_DeleteParent, {0.85f, 0.3f, 0.3f, 1}},
      {"Popup_Close", "Close", &Popup::HidePopup, {0.7f, 0.7f, 0.75f, 1}},
  };
  // Five buttons one unit apart stand at -2, -1, 0, 1 and 2, which centres the row on the movable
  // object. Another number of buttons needs another start to stay centred.
  float x = -2.0f;
  for (const auto& b : buttons) {
    GameObject* cube = KitScene::cube(rt, b.name, &movable->transform(), {x, 0, 0}, {0.8f, 0.25f, 0.6f}, b.colour);
    cube->addComponent<Vantorel::PhysicalButton>()->OnButtonPressed.addBinding(p, b.op);
    caption(rt, movable->transform(), {x, 0.3f, 0.45f}, b.text);
    x += 1.0f;
  }
  // Called once all the buttons exist, so the scene starts with the complete popup put away.
  p->HidePopup();
}

// Clips that show the creator's panel and hide the play-mode button, and the other way round.
plat::Animation* modeClips(GameObject& canvas) {
  auto* anim = canvas.addComponent<plat::Animation>();
  // Neither clip runs when the scene loads; the starting state comes from ui(), which leaves the
  // panel inactive and the button shown.
  anim->setPlayAutomatically(false);
  for (const bool open : {true, false}) {
    // The clips are named after the game mode, not the creator: "CloseGameMode" is the one that
    // shows the creator's panel, and "OpenGameMode" brings the play button back.
    auto clip = plat::AnimationClip::create(open ? "CloseGameMode" : "OpenGameMode", 0.05f);
    // Both ends of the clip get the same value, so the switch is made at time 0 and still holds at
    // the end.
    for (const float t : {0.0f, 0.05f}) {
      // The keys address objects by name, so these two strings must match the names ui() gives to
      // the panel and the button.
      clip->addActiveKey("CreatorPanel", t, open);
      clip->addActiveKey("OpenCreator", t, !open);
    }
    anim->addClip(clip, clip->name());
  }
  return anim;
}

// One row of the saved-levels list: load it into the creator, or play it as its own scene.
void savedRow(plat::Runtime& rt, plat::Transform& list, Vantorel::LevelCreator& creator, int number) {
  // Each row adds two children to the list, Load and Play, so half the child count is the number
  // of rows already there. With 4 children the new row is the third and lies 220 below the first.
  // This must be worked out before the buttons are added, and a third button per row would need a
  // divisor of 3.
  const float y = SceneUi::kHeight * 0.83f - kRowHeight * static_cast<float>(list.childCount() / 2);
  const std::string n = std::to_string(number);
  SceneUi::button(rt, "Load_" + n, list, Vec2(720, y), Vec2(250, 90), kButton, "Load " + n, &creator,
                  plat::opName(&Vantorel::LevelCreator::LoadLevel), plat::OpArg(number));
  // Made without a target or method, because its click is handled by the listener below, which
  // needs the runtime's scene manager rather than the creator.
  plat::Button* play = SceneUi::button(rt, "Play_" + n, list, Vec2(960, y), Vec2(200, 90), plat::Color(0.3f, 0.75f, 0.4f, 1),
                                       "Play " + n, nullptr, "");
  const std::string scene = LevelCreatorScene::savedSceneName(number);
  // The click comes long after this function has returned, so the listener keeps its own copy of
  // the scene name and a checked reference to the button instead of pointing at locals.
  play->onClick().addListener([self = plat::Ref<plat::Button>(play), scene] {
    if (self) self->gameObject().runtime().scenes().load(scene);
  });
}

// One button as data: what it is called and shows, and the method, given by name, that a click
// runs on target. arg stays at its default for methods that take no argument.
struct ToolButton {
  std::string name, text;
  plat::Object* target;
  std::string op;
  plat::OpArg arg = {};
};

// The creator's screen: "Edit level" in the game; in the creator its tools over a row of test,
// save and close, the saved levels, and the question before closing with unsaved work.
GameObject* ui(plat::Runtime& rt, Vantorel::LevelCreator& creator, const std::vector<ToolButton>& tools,
               const std::string& help) {
  const float w = SceneUi::kWidth, h = SceneUi::kHeight;
  GameObject* canvas = SceneUi::canvas(rt, "CreatorCanvas", 5);
  // The clips sit on the canvas because the panel and the button they switch are its direct
  // children.
  creator.gameModeAnim = modeClips(*canvas);
  SceneUi::button(rt, "OpenCreator", canvas->transform(), Vec2(w / 2, h * 0.08f), "Edit level", &creator,
                  &Vantorel::LevelCreator::OpenLevelCreator);
  plat::Text* hint = SceneUi::label(rt, "PlayHint", canvas->transform(), Vec2(w / 2, h * 0.9f),
                                    "Level creator: press Edit level", 48);
  // The hint has no key in the mode clips, so it is handed to the creator separately.
  creator.objectsToDisableOnLevelCreatorMode = {&hint->gameObject()};
  GameObject* panel = SceneUi::fill(rt, "CreatorPanel", canvas->transform());
  // Matches the state at the end of the "OpenGameMode" clip: panel hidden, "Edit level" shown.
  panel->setActive(false);
  using Creator = Vantorel::LevelCreator;
  const ToolButton row[] = {
      {"TestLevel", "Test", &creator, plat::opName(&Creator::SpawnGridsForTestGame)},
      {"SaveLevel", "Save", &creator, plat::opName(&Creator::SaveLevel)},
      {"CloseCreator", "Close", &creator, plat::opName(&Creator::CloseLevelCreator)},
  };
  // Three buttons in the middle of three equal slots: at 1/6, 1/2 and 5/6 of the width. The start
  // and the step both assume three entries in row.
  float x = w / 6;
  for (const auto& b : row) {
    SceneUi::button(rt, b.name, panel->transform(), Vec2(x, h * 0.05f), Vec2(300, 110), kButton, b.text, b.target, b.op);
    x += w / 3;
  }
  // The same rule for a varying number of tools: start at half a slot, then step by a whole one.
  // Five tools stand at 10, 30, 50, 70 and 90 percent of the width, and a single one in the
  // middle. The max keeps the divisor above zero for an empty list, for which the loop does not
  // run.
  x = w / (2.0f * static_cast<float>(std::max<size_t>(1, tools.size())));
  for (const auto& b : tools) {
    SceneUi::button(rt, b.name, panel->transform(), Vec2(x, h * 0.11f), Vec2(240, 100), plat::Color(0.45f, 0.5f, 0.9f, 1),
                    b.text, b.target, b.op, b.arg);
    x += w / static_cast<float>(tools.size());
  }
  SceneUi::label(rt, "Help", panel->transform(), Vec2(w * 0.3f, h * 0.9f), help, 36);
  SceneUi::label(rt, "SavedTitle", panel->transform(), Vec2(840, h * 0.9f), "Saved levels", 40);
  GameObject* list = SceneUi::fill(rt, "SavedLevels", panel->transform());
  for (int n : creator.SavedLevels()) {  // the levels of this creator's kind
    std::string error;
    // The whole file is read to learn its kind. A file that fails to load gets no row, and its
    // error text is dropped here. The comparison needs the values of LevelCreatorType and of the
    // file's kinds to agree number for number.
    const auto file = Vantorel::CreatorLevelFile::Load(rt.config().dataDir, n, error);
    if (file && file->kind == static_cast<int>(creator.levelCreatorType)) savedRow(rt, list->transform(), creator, n);
  }
  // A level just saved is listed, and can be played as a scene at once.
  creator.OnLevelSaved.addListener([listRef = plat::Ref<GameObject>(list), self = plat::Ref<Vantorel::LevelCreator>(&creator)](int number) {
    // The save may be reported when the list or the creator no longer exists, and both are used
    // below.
    if (!self || !listRef) return;
    plat::Runtime& r = self->gameObject().runtime();
    // Registered before the row is added, so the new Play button has a scene to load from its
    // first click.
    LevelCreatorScene::registerSaved(r, number);
    savedRow(r, listRef->transform(), *self, number);
  });

  GameObject* ask = SceneUi::image(rt, "UnsavedWork", canvas->transform(), Vec2(w / 2, h / 2), Vec2(900, 500),
                                   plat::Color(0.15f, 0.15f, 0.2f, 0.95f));
  SceneUi::label(rt, "Question", ask->transform(), Vec2(450, 380), "Close without saving?", 52)->setColor(plat::Color::white());
  // Positions are in the box's own 900 by 500 pixels: the two buttons at 230 and 670 lie 220 to
  // either side of its middle at 450.
  SceneUi::button(rt, "CloseAnyway", ask->transform(), Vec2(230, 150), Vec2(360, 140), plat::Color(0.85f, 0.3f, 0.3f, 1),
                  "Close", &creator, plat::opName(&Vantorel::LevelCreator::ConfirmCloseLevelCreator));
  SceneUi::button(rt, "KeepEditing", ask->transform(), Vec2(670, 150), Vec2(360, 140), kButton, "Keep editing",
                  &creator, plat::opName(&Vantorel::LevelCreator::CancelCloseLevelCreator));
  ask->setActive(false);
  creator.unsavedWorkPopup = ask;
  // Returned so that a scene can add to the panel or look up its buttons, as buildPlates does for
  // the layer controls.
  return panel;
}

// ---------------------------------------------------------------- screwed plates

constexpr const char* kPlank = "Shape_Plank";    // its name marks it a plate for the creator's copies
constexpr const char* kScrew = "CreatorScrew";
constexpr float kPlankWidth = 1.8f, kPlankHeight = 0.5f;
constexpr float kLayerStep = 0.35f;  // each layer lies this much nearer the camera than the one before

// A plank to place: a plate once copied for play (its in-world button becomes its screw
// mechanics). Its colour sits on its look, where the button's hover highlight does not reach, so
// what is saved is always its palette colour.
GameObject* buildPlank(plat::Runtime& rt) {
  GameObject* p = rt.createObject(kPlank);
  p->addComponent<plat::BoxCollider>()->setSize(Vec3(kPlankWidth, kPlankHeight, 0.1f));
  auto* body = p->addComponent<plat::Rigidbody>();
  body->setIsKinematic(true);
  // Leaves movement in x and y and turning about z, so a plank that is no longer kinematic can
  // slide and swing but stays in the plane of its layer.
  body->setConstraints(plat::kFreezePositionZ | plat::kFreezeRotationX | plat::kFreezeRotationY);
  GameObject* look = KitScene::cube(rt, "PlankLook", &p->transform(), Vec3::zero(), Vec3(kPlankWidth, kPlankHeight, 0.1f),
                                    Palette::flat()->at(0));
  // Leaves the box on the plank's root as its only collider, so hits land on the object that
  // carries the body and the button.
  look->getComponent<plat::BoxCollider>()->setEnabled(false);
  auto* colour = look->addComponent<Vantorel::ColorManager>();
  colour->stackColors = Palette::flat();
  colour->thisMaterial = look->getComponent<plat::MeshRenderer>()->sharedMaterial();
  p->addComponent<Vantorel::PhysicalButton>();
  return p;
}

// A screw to place, pointing at the viewer, as the plates scene's screws do.
GameObject* buildScrew(plat::Runtime& rt) {
  GameObject* screw = rt.createObject(kScrew);
  auto* capsule = screw->addComponent<plat::CapsuleCollider>();
  capsule->setDirection(1);
  capsule->setRadius(0.12f);
  capsule->setHeight(0.5f);
  screw->addComponent<plat::Rigidbody>()->setIsKinematic(true);
  // Its head variants, picked with Ctrl and the wheel while it is held: a small head and a wide one.
  const struct {
    const char* name;
    Vec3 size;
  } heads[] = {{"ScrewHead", Vec3(0.26f, 0.06f, 0.26f)}, {"ScrewHead_Wide", Vec3(0.42f, 0.05f, 0.42f)}};
  // The heads are flat along local y and sit 0.15 up that axis. Their colliders are off, so the
  // capsule alone decides where the screw is hit.
  for (const auto& h : heads)
    KitScene::cube(rt, h.name, &screw->transform(), Vec3(0, 0.15f, 0), h.size, {0.8f, 0.8f, 0.82f, 1})
        ->getComponent<plat::BoxCollider>()
        ->setEnabled(false);
  screw->addComponent<Vantorel::Screw>();
  screw->addComponent<Vantorel::BoltHolder>()->color = Palette::flat();
  return screw;
}

// The templates of the plates creator, in the order of its placing tool (the screw is its own).
Vantorel::CreatorLevelFile::Templates plateTemplates(plat::Runtime& rt) {
  return {rt.templates().get(kPlank), rt.templates().get(PlatesScene::kHole), rt.templates().get(kScrew)};
}

// The backing behind the plates, shared by the creator and the saved plates scenes. Its front face
// is at z 0.2, behind the base layer's placing plane, which spans 0.05 to 0.15, since the camera
// looks from negative z. The collider is off so that the backing takes no hits.
GameObject* backBoard(plat::Runtime& rt, plat::Transform& parent) {
  GameObject* board = KitScene::cube(rt, "Board", &parent, Vec3(0, 0, 0.3f), Vec3(6, 7.5f, 0.2f), {0.55f, 0.45f, 0.35f, 1});
  board->getComponent<plat::BoxCollider>()->setEnabled(false);
  return board;
}

// A saved level as a board the stack scenes play: hexagon boards with offered stacks to drag,
// nut boards with their nuts to sort by taps.
StackScene::Level playable(const Vantorel::CreatorLevelFile& f) {
  StackScene::Level lv;
  lv.shape = static_cast<Vantorel::GridTypes::GridType>(f.gridType);
  // A circular board is described by its rings alone, and any other pattern by columns and rows;
  // the values that do not apply keep the defaults of StackScene::Level.
  if (f.spawnPattern == static_cast<int>(Vantorel::GridGenerator::SpawnPattern::Circular)) {
    lv.rings = f.outerRings;
  } else {
    lv.columns = f.columns;
    lv.rows = f.rows;
  }
  lv.deleted = f.deleted;
  for (const auto& m : f.markers) {
    // Any marker that is not Occupied becomes a lock with a price. A stored price of 0 or less is
    // raised to 1.
    if (m.lockType == static_cast<int>(Vantorel::OccupiedGrid::LockType::Occupied)) lv.occupied.push_back(m.cell);
    else lv.locked.emplace_back(m.cell, std::max(1, m.price));
  }
  if (f.kind == Vantorel::CreatorLevelFile::Nuts) {
    // Groups the nuts by cell, keeping the file's order within each stack, and counts each colour
    // over the whole board. Both feed the rules derived below.
    std::map<int, std::vector<int>> stacks;
    std::map<int, int> perColour;
    for (const auto& p : f.placed) {
      // A negative colour index is taken as palette entry 0.
      const int c = std::max(0, p.color);
      stacks[p.slot].push_back(c);
      ++perColour[c];
    }
    int run = 0;
    // Finds the smallest count of any colour, with 0 standing for "none seen yet". With 4 nuts of
    // one colour and 6 of another the run is 4, so each colour on the board can fill at least one
    // run.
    for (const auto& [c, count] : perColour) run = run == 0 ? count : std::min(run, count);
    // A single nut of some colour would give a run of 1, which needs no sorting, so the run is at
    // least 2. A board without nuts also ends up with 2.
    lv.runLength = std::max(2, run);
    lv.goal = 0;
    size_t tallest = 0;
    // Whole runs only, as the division drops the rest: counts of 4 and 6 with a run of 4 give 1 +
    // 1, a goal of 2.
    for (const auto& [c, count] : perColour) lv.goal += count / lv.runLength;
    for (const auto& [cell, colours] : stacks) {
      lv.stacks.emplace_back(cell, colours);
      tallest = std::max(tallest, colours.size());
    }
    // Counts below the run length add nothing, so the sum can be 0; the goal is kept at 1 or more.
    lv.goal = std::max(1, lv.goal);
    // One more than the larger of the tallest starting stack and the run. A tallest stack of 3 and
    // a run of 4 give 5, so a complete run fits, and even the tallest stack has room for another
    // nut at the start.
    lv.capacity = static_cast<int>(std::max<size_t>(tallest, static_cast<size_t>(lv.runLength))) + 1;
  } else {
    // Names for the palette entries used by the offers. This branch takes no pieces from the file,
    // so run, goal and offers are the same for each saved hexagon board; two offered pairs of one
    // colour make up a run of 4.
    enum : int { Blue = 0, Red = 1, Green = 3 };
    lv.runLength = 4;
    lv.goal = 4;
    lv.offers = {{Red, Red}, {Green, Green}, {Blue, Blue}};
  }
  return lv;
}

using CreatorKind = Vantorel::LevelCreator::LevelCreatorType;

// A creator's template root, and the level creator of the kind below it.
Vantorel::LevelCreator* creatorTemplate(plat::Runtime& rt, const char* name, CreatorKind type) {
  // The creator sits exactly one level below the root. buildPlates relies on this when it takes
  // the creator's parent to reach the root.
  GameObject* root = rt.createObject(name);
  root->addComponent<Vantorel::ShowcaseParent>();
  auto* creator = rt.createObject("LevelCreator", &root->transform())->addComponent<Vantorel::LevelCreator>();
  creator->levelCreatorType = type;
  return creator;
}

}  // namespace

std::string LevelCreatorScene::savedSceneName(int number) { return kSavedPrefix + std::to_string(number); }

void LevelCreatorScene::registerWith(plat::Runtime& rt) {
  rt.scenes().registerScene(kName, &LevelCreatorScene::build);
  rt.scenes().registerScene(kPlatesName, &LevelCreatorScene::buildPlates);
  rt.scenes().registerScene(kNutsName, &LevelCreatorScene::buildNuts);
  // This one key stands for the whole group, so a further call for the same runtime adds no
  // template twice. A template added to the group belongs inside this block.
  if (!rt.templates().has(kCreatorCell)) {
    // The order follows the references: the marker comes before the cell that points at it, and
    // the nut before the nut cell whose spawner uses it.
    rt.templates().add(kCreatorLocked, [](plat::Runtime& r) {
      GameObject* marker = StackScene::buildLockedMarker(r);
      marker->getComponentInChildren<Vantorel::UnlockableGrid>(true)->price = kLockPrice;
      return marker;
    });
    rt.templates().add(kCreatorCell, &buildCreatorCell);
    rt.templates().add(kPlank, &buildPlank);
    rt.templates().add(kScrew, &buildScrew);
    rt.templates().add(kNut, &buildNut);
    rt.templates().add(kCreatorNutCell, &buildCreatorNutCell);
  }
  // Levels saved in earlier runs get their scenes here, so they can be loaded by name without
  // opening a creator first.
  for (int n : Vantorel::CreatorLevelFile::List(rt.config().dataDir)) registerSaved(rt, n);
}

bool LevelCreatorScene::registerSaved(plat::Runtime& rt, int number) {
  // An empty path means that the number cannot name a level file; nothing is registered and the
  // caller gets false.
  if (Vantorel::CreatorLevelFile::PathFor(rt.config().dataDir, number).empty()) return false;
  const std::string name = savedSceneName(number);
  // A level saved again under its number keeps its scene. The scene holds only the number and
  // reads the file when it is built, so the next load plays the newer content.
  if (rt.scenes().buildIndexOf(name) < 0)
    rt.scenes().registerScene(name, [number](plat::Runtime& r) { buildSaved(r, number); });
  return true;
}

void LevelCreatorScene::build(plat::Runtime& rt) {
  rt.module<plat::EventSystem>();
  camera(rt);
  Vantorel::LevelCreator* creator = creatorTemplate(rt, kTemplateName, CreatorKind::HexaSortCreator);
  GameObject* creatorObj = &creator->gameObject();
  Vantorel::GridGenerator* edited = board(rt, "EditedBoard", "EditCell_", creatorObj->transform(), 3.2f);
  // Only the edited board is filled now. The test board further down is configured but left
  // without this call, and the two stand apart in z, at 3.2 and -2.6.
  edited->UpdateGrid();
  creator->gridGeneratorLevelCreator = edited;
  creator->gridGeneratorTestGame = board(rt, "TestBoard", "TestCell_", creatorObj->transform(), -2.6f);
  popup(rt);
  ui(rt, *creator, {{"NewBoard", "New", edited, plat::opName(&Vantorel::GridGenerator::SpawnGrid)}},
     "Right-click a cell for its options");
}

void LevelCreatorScene::buildNuts(plat::Runtime& rt) {
  rt.module<plat::EventSystem>();
  camera(rt);
  Vantorel::LevelCreator* creator = creatorTemplate(rt, kNutsTemplateName, CreatorKind::NutsSortCreator);
  GameObject* creatorObj = &creator->gameObject();
  creator->placeableTemplates = {rt.templates().get(kNut)};
  // A row of four cells; the test game's copy is made where the edited board lies.
  auto row = [&](const std::string& name, const std::string& cells) {
    // Both rows lie at the same z, unlike the two hexagon boards. The lines below turn the ring
    // that board() sets up into one straight row, with 3 x 1.4 = 4.2 units between the outer cell
    // centres.
    Vantorel::GridGenerator* g = board(rt, name, cells, creatorObj->transform(), 1.0f);
    g->gridType = Vantorel::GridTypes::GridType::Square;
    g->spawnPattern = Vantorel::GridGenerator::SpawnPattern::Linear;
    g->columns = 4;
    g->rows = 1;
    g->columnDistance = 1.4f;
    g->rowDistance = 1.6f;
    // Replaces the plain creator cells chosen by board(). This has to happen before UpdateGrid, or
    // the row would be made of cells without a nut spawner.
    g->gridPrefabHexagon = g->gridPrefabSquare = g->gridPrefabRectangle = g->gridPrefabCoin =
        rt.templates().get(kCreatorNutCell);
    return g;
  };
  Vantorel::GridGenerator* edited = row("EditedNutBoard", "EditNut_");
  edited->UpdateGrid();
  creator->gridGeneratorLevelCreator = edited;
  creator->gridGeneratorTestGame = row("TestNutBoard", "TestNut_");
  popup(rt);
  ui(rt, *creator, {{"NewBoard", "New", edited, plat::opName(&Vantorel::GridGenerator::SpawnGrid)}},
     "Click a cell for a nut, wheel for its colour, right-click for options");
}

void LevelCreatorScene::buildPlates(plat::Runtime& rt) {
  rt.module<plat::EventSystem>();
  KitScene::cameraAndLight(rt, {0, 0, -8}, Vec3::zero());  // the placing tool's pointer ray reaches 10 units
  Vantorel::LevelCreator* creator = creatorTemplate(rt, kPlatesTemplateName, CreatorKind::ScrewsJamCreator);
  GameObject* creatorObj = &creator->gameObject();
  GameObject* root = &creatorObj->transform().parent()->gameObject();
  backBoard(rt, root->transform());
  // Three layers, each with a placing plane the pointer ray meets; the nearer ones lie over the base.
  GameObject* holder = rt.createObject("Layers", &creatorObj->transform());
  auto* layers = holder->addComponent<Vantorel::LayersManager>();
  for (int k = 0; k < 3; ++k) {
    GameObject* layer = rt.createObject("Layer" + std::to_string(k), &holder->transform());
    GameObject* plane = rt.createObject("PlaneLayer", &layer->transform());
    // The planes have a layer to themselves, and the placing tool's ray is limited to it below, so
    // pointing at a placed plank or screw still finds the plane and not the object.
    plane->setLayer(kPlaneLayer);
    // The planes lie at z 0.1, -0.25 and -0.6. Straight ahead of the camera at z -8 that is 8.1,
    // 7.75 and 7.4 units away, within the tool's reach of 10; moving the camera back or adding far
    // layers uses up that margin.
    plane->transform().setLocalPosition(Vec3(0, 0, 0.1f - kLayerStep * static_cast<float>(k)));
    plane->addComponent<plat::BoxCollider>()->setSize(Vec3(6, 7.5f, 0.1f));
  }
  creator->objectsHolderLevelCreator = &holder->transform();
  // The test copy gets a holder beside the edited layers, not among them, so the two can be told
  // apart by what they hang under.
  creator->objectsHolderTestGame = &rt.createObject("TestGame", &creatorObj->transform())->transform();
  // The test game's copy plays with the plates' own input; taps on the edited work are not its.
  rt.createObject("TestGameInput", &root->transform())->addComponent<Vantorel::ClickableScrewManager>()->editedWork =
      &holder->transform();
  auto* tool = rt.createObject("Placer", &root->transform())->addComponent<Vantorel::PlaceSelectedObject>();
  tool->mouseRaycastLayer = plat::LayerMask::only(kPlaneLayer);
  // The Plank and Hole buttons below pass an index into this list, 0 and 1. Reordering it means
  // changing those arguments, and plateTemplates has to keep the same order.
  tool->objectsPrefabsList = {rt.templates().get(kPlank), rt.templates().get(PlatesScene::kHole)};
  tool->specificObjectToPlacePrefab = rt.templates().get(kScrew);
  // A quarter turn that takes local up to -z, towards the camera, so a screw's head, which is off
  // centre along local y, ends up on the viewer's side.
  tool->rotateSpecificObjectAfterRotation = plat::Quat::fromToRotation(Vec3::up(), Vec3(0, 0, -1)).eulerAngles();
  tool->gridSnapAmount = 0.1f;

  using Place = Vantorel::PlaceSelectedObject;
  using Layers = Vantorel::LayersManager;
  GameObject* panel = ui(rt, *creator,
                         {{"AddPlank", "Plank", tool, plat::opName(&Place::SelectObject), plat::OpArg(0)},
                          {"AddHole", "Hole", tool, plat::opName(&Place::SelectObject), plat::OpArg(1)},
                          {"AddScrew", "Screw", tool, plat::opName(&Place::SelectSpecificObject)},
                          {"PreviousLayer", "< Layer", layers, plat::opName(&Layers::LoadPreviousLayer)},
                          {"NextLayer", "Layer >", layers, plat::opName(&Layers::LoadNextLayer)}},
                         "Click to drop, right-click to turn, wheel for colour, Ctrl+wheel for a screw's head");
  // Added after ui() because it hangs on the panel returned there, and so is shown and hidden
  // together with the tools.
  layers->currentLayerText = SceneUi::label(rt, "LayerLabel", panel->transform(),
                                            Vec2(SceneUi::kWidth / 2, SceneUi::kHeight * 0.16f), "Layer: 1", 44);
  // Looked up by the names in the tool table above, and the result is used directly: renaming a
  // button there needs the same change here.
  layers->previousLayerButton = &panel->transform().findDeep("PreviousLayer")->gameObject();
  layers->nextLayerButton = &panel->transform().findDeep("NextLayer")->gameObject();
}

void LevelCreatorScene::buildSaved(plat::Runtime& rt, int number) {
  std::string error;
  const std::optional<Vantorel::CreatorLevelFile> file =
      Vantorel::CreatorLevelFile::Load(rt.config().dataDir, number, error);
  // A level that cannot be read still gives a scene with a camera and a message. The reason goes
  // to the log, and no flow manager or board is built.
  if (!file) {
    plat::Log::error("LevelCreatorScene: ", error);
    camera(rt);
    rt.module<plat::EventSystem>();
    GameObject* canvas = SceneUi::canvas(rt, "MessageCanvas", 5);
    SceneUi::label(rt, "Message", canvas->transform(), Vec2(SceneUi::kWidth / 2, SceneUi::kHeight / 2),
                   "Level " + std::to_string(number) + " cannot be played", 52);
    return;
  }
  // The setups below keep only character pointers into this string, so it has to live until the
  // build call returns.
  const std::string name = savedSceneName(number);
  if (file->kind == Vantorel::CreatorLevelFile::Layers) {
    // Plates to free of their screws: the placed objects on a board, the planks screwed plates.
    KitScene::Setup s{};
    s.sceneName = name.c_str();
    // All saved levels share this stored key; each of their scenes holds a single level.
    s.indexKey = kLevelIndexKey;
    s.templateKind = PlatesScene::kTemplateKind;
    s.levelCount = 1;
    s.cameraPosition = Vec3(0, 0, -10);
    s.cameraAngles = Vec3(0, 0, 0);
    s.failText = "";
    // The builder captures its own copy of the file, so it does not depend on the locals of this
    // function.
    const Vantorel::CreatorLevelFile level = *file;
    s.buildLevel = [level](plat::Runtime& r, int, KitScene::Level& lv, Vantorel::LevelManager&) {
      plat::Transform& root = lv.root->transform();
      backBoard(r, root);
      GameObject* holder = r.createObject("Layers", &root);
      // Made before the saved objects are applied, with the same names and order as the layers of
      // the plates creator.
      for (int k = 0; k < level.layers; ++k) r.createObject("Layer" + std::to_string(k), &holder->transform());
      level.ApplyLayers(holder->transform(), plateTemplates(r));
      // Names a player's script can aim at, as in the plates scene: Screw_1.., HolePrefab_Big_A..
      int screws = 0;
      char hole = 'A';
      for (plat::Transform* t : holder->getComponentsInChildren<plat::Transform>(true)) {
        const plat::GameObject* from = Vantorel::CreatorLevelFile::TemplateOf(t->gameObject(), plateTemplates(r));
        // An object that comes from none of the three templates keeps its name.
        if (!from) continue;
        // Planks are passed over on purpose: their name marks them as plates, and
        // MakeScrewedPlates still has to run on this holder.
        if (from->name() == kScrew) t->gameObject().setName("Screw_" + std::to_string(++screws));
        else if (from->name() == PlatesScene::kHole) t->gameObject().setName(std::string(PlatesScene::kHole) + "_" + hole++);
      }
      const size_t plates = Vantorel::LevelCreator::MakeScrewedPlates(*holder).size();
      r.createObject("Input", &root)->addComponent<Vantorel::ClickableScrewManager>();
      // The goal is the number of plates made, and at least 1, so a level saved without a plank
      // does not start with a goal of 0.
      lv.counter->needToCollect = {static_cast<int>(std::max<size_t>(1, plates))};
    };
    KitScene::build(rt, s);
    return;
  }
  // Kept in a local for the same reason as name: the setup stores only the pointer.
  const std::string kind = "Creator Level " + std::to_string(number);
  // The rest are boards with one level each: nuts are sorted by taps, and hexagon stacks are
  // dragged.
  StackScene::Setup s{name.c_str(), kind.c_str(), kLevelIndexKey,
                      file->kind == Vantorel::CreatorLevelFile::Nuts ? StackScene::Play::Tap : StackScene::Play::Drag,
                      {playable(*file)}};
  StackScene::build(rt, s);
}
