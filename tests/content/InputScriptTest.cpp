// Input scripts: the line format, replay of taps and drags into the pointer
// callbacks of colliders, and a level won from a script alone.
#include "FlatLevelFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/InputScript.h"
#include "platform/base/LogCapture.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/input/Input.h"

namespace content_test {
namespace {

// One script covers what the parser must skip (a comment line, an empty line, a trailing comment,
// doubled spaces) and both ways to give a point, in pixels or by object name.
TEST(InputScriptFormat, ReadsTapsAndDragsWithCommentsAndNamedPoints) {
  std::string error;
  std::optional<InputScript> s = InputScript::parse(
      "# warm-up\n"
      "0.5 tap 540 1170\n"
      "\n"
      "1.25  tap @Screw_0_1   # a named object\n"
      "2 drag 10 20 @Box 0.4\n",
      error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps().size(), 3u);
  const InputScript::Step& tap = s->steps()[0];
  EXPECT_EQ(tap.kind, InputScript::Kind::Tap);
  EXPECT_DOUBLE_EQ(tap.time, 0.5);
  EXPECT_FLOAT_EQ(tap.from.pixels.x, 540);
  EXPECT_EQ(s->steps()[1].from.object, "Screw_0_1");
  EXPECT_EQ(s->steps()[1].line, 4);
  const InputScript::Step& drag = s->steps()[2];
  EXPECT_EQ(drag.kind, InputScript::Kind::Drag);
  EXPECT_FLOAT_EQ(drag.from.pixels.y, 20);
  EXPECT_EQ(drag.to.object, "Box");
  EXPECT_FLOAT_EQ(drag.duration, 0.4f);
  // The end includes the length of the drag: it starts at 2 and lasts 0.4 s.
  EXPECT_NEAR(s->endTime(), 2.4, 1e-6);
}

// The field what becomes part of the test's name, so it may hold only letters, digits and
// underscores, and must differ from row to row.
struct BadLine {
  const char* what;
  const char* text;
  const char* error;
};

class InputScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRejects, ABadLineWithItsNumber) {
  std::string error;
  EXPECT_FALSE(InputScript::parse(GetParam().text, error));
  // Looked for as a part of the message, so a row may give just the piece that matters, with or
  // without the line number.
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << "message: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptRejects,
    ::testing::Values(BadLine{"NoTime", "tap 1 2\n", "line 1: needs a time"},
                      BadLine{"NegativeTime", "-1 tap 1 2\n", "line 1: needs a time"},
                      BadLine{"Backwards", "2 tap 1 2\n1 tap 1 2\n", "line 2: times must not go backwards"},
                      BadLine{"UnknownStep", "1 poke 1 2\n", "unknown step 'poke'"},
                      BadLine{"HalfAPoint", "1 tap 5\n", "tap needs X Y or @name"},
                      BadLine{"DragWithoutSeconds", "1 drag 1 2 3 4\n", "drag needs FROM TO SECONDS"},
                      BadLine{"Extra", "# c\n1 tap 1 2 3\n", "line 2: unexpected '3'"},
                      // Times that would keep a run going for days.
                      BadLine{"TimePastAnHour", "1e6 tap 1 2\n", "line 1: times run up to 3600 seconds"},
                      BadLine{"EndlessDrag", "1 drag 1 2 3 4 1e6\n", "line 1: a drag lasts at most 60 seconds"},
                      BadLine{"RightClickWithoutPoint", "1 rclick\n", "rclick needs X Y or @name"},
                      BadLine{"WheelWithoutNotches", "1 wheel\n", "wheel needs NOTCHES"},
                      BadLine{"WheelHalfAPoint", "1 wheel 1 5\n", "wheel needs NOTCHES"},
                      BadLine{"UnknownKey", "1 key hyper\n", "unknown key 'hyper'"},
                      BadLine{"KeyNegativeSeconds", "1 key a -1\n", "key needs a key name"}),
    [](const auto& info) { return std::string(info.param.what); });

// Each way a load can fail has its own message, and a good file in the same folder shows that the
// folder itself is not the cause.
TEST(InputScriptFormat, AFileIsReadWithASizeLimitAndAFolderIsAnError) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sj-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The hashes form one long comment and the tap after them is valid, so the size alone can be the
  // reason for refusing this file. The temporary stream closes at the end of the statement, which
  // puts the content on disk before the load.
  std::ofstream(dir / "big.txt") << std::string(InputScript::kMaxFileBytes, '#') << "\n0 tap 1 2\n";
  std::ofstream(dir / "ok.txt") << "0 tap 1 2\n";
  struct Case {
    std::filesystem::path path;
    const char* error;  // "" = loads
  };
  for (const Case& c : {Case{dir, "is a folder"}, Case{dir / "big.txt", "is larger than"},
                        Case{dir / "missing.txt", "does not exist"}, Case{dir / "ok.txt", ""}}) {
    std::string error;
    std::optional<InputScript> s = InputScript::load(c.path.string(), error);
    EXPECT_EQ(s.has_value(), *c.error == 0) << c.path << ": " << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
  }
  std::filesystem::remove_all(dir);
}

// Key names are read in any case (Ctrl, w, RIGHT), and two steps may share a time, as both keys at
// 3 s do; only going backwards is refused.
TEST(InputScriptFormat, ReadsClicksWheelsAndKeys) {
  std::string error;
  std::optional<InputScript> click = InputScript::parse("0.5 click @Play\n0.7 click 10 20\n", error);
  ASSERT_TRUE(click) << error;
  EXPECT_EQ(click->steps()[0].kind, InputScript::Kind::Click);
  EXPECT_EQ(click->steps()[0].from.object, "Play");
  EXPECT_FLOAT_EQ(click->steps()[1].from.pixels.x, 10);
  EXPECT_FALSE(InputScript::parse("1 click\n", error));
  EXPECT_NE(error.find("click needs X Y or @name"), std::string::npos) << error;
  std::optional<InputScript> s = InputScript::parse(
      "1 rclick @Button\n"
      "2 wheel -2\n"
      "2.5 wheel 1.5 100 200\n"
      "3 key Ctrl 0.5\n"
      "3 key w\n"
      "3.2 key RIGHT\n",
      error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps().size(), 6u);
  EXPECT_EQ(s->steps()[0].kind, InputScript::Kind::RightClick);
  EXPECT_EQ(s->steps()[0].from.object, "Button");
  EXPECT_EQ(s->steps()[1].kind, InputScript::Kind::Wheel);
  // A wheel step may leave out its point. hasPoint tells that apart from a point given as 0 0, so
  // check it before using from.
  EXPECT_FALSE(s->steps()[1].hasPoint);
  EXPECT_FLOAT_EQ(s->steps()[1].notches, -2);
  EXPECT_TRUE(s->steps()[2].hasPoint);
  EXPECT_FLOAT_EQ(s->steps()[2].from.pixels.y, 200);
  EXPECT_EQ(s->steps()[3].key, plat::KeyCode::LeftControl);
  EXPECT_FLOAT_EQ(s->steps()[3].duration, 0.5f);
  EXPECT_EQ(s->steps()[4].key, plat::KeyCode::W);
  // A key without seconds has a duration of 0; the replay test below shows that such a key still
  // goes down and up.
  EXPECT_FLOAT_EQ(s->steps()[4].duration, 0);
  EXPECT_EQ(s->steps()[5].key, plat::KeyCode::RightArrow);
  // The end is the latest end of all steps, not that of the last line: Ctrl is held from 3 to 3.5,
  // past the start of the final step at 3.2.
  EXPECT_NEAR(s->endTime(), 3.5, 1e-6);
}

// Records, frame by frame, the keys, wheel and right button the game reads.
class InputReader : public plat::Behaviour {
  PLAT_COMPONENT(InputReader, plat::Behaviour)

 public:
  std::vector<std::string> seen;
  // The order of these checks is the order in which events of one frame are recorded, and the
  // replay test compares the whole list, so moving a check can change its result.
  void update() override {
    using plat::Input;
    if (Input::getMouseButtonDown(1)) seen.push_back("right down");
    if (Input::getMouseButtonUp(1))
      seen.push_back("right up at " + std::to_string(static_cast<int>(Input::mousePosition().x)));
    // One notch reads as 0.1 on this axis, so the value times ten gives notches again: -1 notch
    // arrives as -0.1 and is recorded as -1. Rounding takes out the float error before the cast.
    const float wheel = Input::getAxis("Mouse ScrollWheel");
    if (wheel != 0)
      seen.push_back(std::string(Input::getKey(plat::KeyCode::LeftControl) ? "ctrl+" : "") + "wheel " +
                     std::to_string(static_cast<int>(std::lround(wheel * 10))));
    if (Input::getKeyDown(plat::KeyCode::UpArrow)) seen.push_back("up down");
    if (Input::getKeyUp(plat::KeyCode::UpArrow)) seen.push_back("up up");
    if (Input::getKeyUp(plat::KeyCode::LeftControl)) seen.push_back("ctrl up");
  }
};

// Ctrl is held from 0.2 to 0.5 s, so the wheel step at 0.3 falls inside the hold and the one at
// 0.6 after it. The expected list shows both, with the release of Ctrl between them.
TEST(InputScriptReplay, RightClicksWheelsAndHeldKeysReachTheGame) {
  plat::test::TestRuntime t{3, 0.02f};
  auto* reader = t->createObject("Reader")->addComponent<InputReader>();
  std::string error;
  std::optional<InputScript> script = InputScript::parse(
      "0.1 rclick 300 400\n"
      "0.2 key ctrl 0.3\n"
      "0.3 wheel -1\n"
      "0.6 wheel 2 10 10\n"
      "0.7 key up\n",
      error);
  ASSERT_TRUE(script) << error;
  // At 0.02 s a frame, 80 frames make 1.6 s, well past the last step at 0.7; the limit ends the
  // loop if the script never finishes.
  for (int i = 0; i < 80 && !script->finished(); ++i) {
    // The script goes before the frame, so that the input it sets is there when the frame's update
    // reads it.
    script->update(t.rt());
    t.frame();
  }
  // A few frames more let the last release reach the reader after the script has reported its end.
  t.frames(2);
  EXPECT_TRUE(script->finished());
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"right down", "right up at 300", "ctrl+wheel -1", "ctrl up",
                                                    "wheel 2", "up down", "up up"}));
}

// Counts the pointer callbacks a collider receives.
class PointerCounter : public plat::Behaviour {
  PLAT_COMPONENT(PointerCounter, plat::Behaviour)

 public:
  int downs = 0, ups = 0, taps = 0, drags = 0;
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
  void onPointerTap() override { ++taps; }
  void onPointerDrag() override { ++drags; }
};

TEST(InputScriptReplay, TapsAndDragsReachTheColliderUnderThePointer) {
  plat::test::TestRuntime t{3, 0.02f};
  // A step aimed at @Box needs the box's place on the screen, and a press there needs a way back
  // to the collider; the camera serves both.
  plat::GameObject* camObj = t->createObject("Camera");
  camObj->setTag("MainCamera");
  camObj->transform().setPosition(plat::Vec3(0, 0, -10));
  camObj->addComponent<plat::Camera>();
  plat::GameObject* box = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, "Box");
  auto* counter = box->addComponent<PointerCounter>();
  std::string error;
  std::optional<InputScript> script = InputScript::parse(
      "0.1 tap @Box\n"
      "0.3 drag @Box 100 100 0.2\n"
      "0.6 tap @Missing\n"
      "0.7 tap 5 5\n",
      error);
  ASSERT_TRUE(script) << error;
  plat::LogCapture log;
  for (int i = 0; i < 60 && !script->finished(); ++i) {
    script->update(t.rt());
    t.frame();
  }
  t.frames(3);
  EXPECT_TRUE(script->finished());
  // The tap and the drag each press the box once. The step for the missing object presses nothing,
  // and the tap at 5 5 lands beside the box.
  EXPECT_EQ(counter->downs, 2);
  // The release of the drag happens at 100 100, off the box, yet it still goes to the collider
  // that was pressed.
  EXPECT_EQ(counter->ups, 2);
  EXPECT_EQ(counter->taps, 1) << "the drag was released off the box";
  // A drag of 0.2 s spans about 10 frames of 0.02 s; asking for 8 leaves room at both ends.
  EXPECT_GE(counter->drags, 8);
  // Only a name that finds no active object counts as skipped. A tap in pixels that hits nothing
  // has still been played.
  EXPECT_EQ(script->skipped(), 1);
  EXPECT_TRUE(log.contains("InputScript: line 3: no active object named 'Missing'"));
}

class ScriptedPlay : public FlatLevelFixture {};

TEST_F(ScriptedPlay, AScriptOfSixTapsWinsTheFirstLevel) {
  startLevel(0, true);
  std::string error;
  // Both containers have docked by 2 s; every screw of level 0 then has a container.
  std::optional<InputScript> script = InputScript::parse(
      "2.0 tap @Screw_0_0\n2.3 tap @Screw_0_1\n2.6 tap @Screw_0_2\n"
      "2.9 tap @Screw_1_0\n3.2 tap @Screw_1_1\n3.5 tap @Screw_1_2\n",
      error);
  ASSERT_TRUE(script) << error;
  // Stops at the win, so the checks below see the state right after it; the frame limit turns a
  // level that is never won into a failed check instead of an endless loop.
  for (int i = 0; i < 500 && !cleared(); ++i) {
    script->update(t.rt());
    t.frame();
  }
  EXPECT_TRUE(cleared());
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(plat::Prefs::getInt("TotalScore"), 100);
}

TEST_F(ScriptedPlay, AFirstStartScriptClosesTheIntroAndFollowsTheTutorial) {
  // Unlike the test above this passes false, and the intro is up: the first tap has to press its
  // PlayButton before any screw is tapped.
  startLevel(0, false);
  std::string error;
  // The same steps as app/scripts/flat_0_first_start.txt.
  std::optional<InputScript> script = InputScript::parse(
      "0.5 tap @PlayButton\n2.6 tap @Screw_0_0\n3.5 tap @Screw_0_2\n4.4 tap @Screw_0_1\n"
      "5.3 tap @Screw_1_0\n6.4 tap @OkButton\n6.8 tap @Screw_1_1\n7.4 tap @Screw_1_2\n",
      error);
  ASSERT_TRUE(script) << error;
  for (int i = 0; i < 600 && !cleared(); ++i) {
    script->update(t.rt());
    t.frame();
  }
  EXPECT_TRUE(cleared());
  EXPECT_EQ(script->skipped(), 0);
  // The flag is stored as the string "true", not as an int, so it has to be read with getString.
  EXPECT_EQ(plat::Prefs::getString("TutorialINtro"), "true");
  // Adds nothing after a win that cleared the board. Otherwise it names each screw still there by
  // its parent object, with the reason its last tap was refused, which shows where the script and
  // the level went apart.
  for (ScrewForJam* s : LevelManagerUnvuvudUze::instance->CurrentScrews())
    ADD_FAILURE() << s->transform().parent()->gameObject().name() << " left, refused: " << s->lastTapRefusal();
}

}  // namespace
}  // namespace content_test
