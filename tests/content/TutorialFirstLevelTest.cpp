// End to end: app/scripts/fresh_start_to_first_3d_win.txt replayed from the
// intro of a fresh game reaches the first 3D level and plays its tutorial as a
// player follows it: the screw steps bring red, then green, the model turns by
// itself to show a screw, the hand stands on what it points at, the turning
// help ends the steps, and the hammer's hint, the first booster taught, leads
// to the win.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "TestRuntime.h"
#include "app/InputScript.h"
#include "content/GameContent.h"
#include "content/Palette.h"
#include "framework/DragRotate.h"
#include "framework/LevelManager.h"
#include "jam/ScrewForJam.h"
#include "jam/TutorialHandler.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedServiceSet.h"
#include "platform/ui/Text.h"
#include "ScriptedAds.h"
#include "shell/LevelSelectionManager.h"
#include "shell/PauseManager.h"
#include "shell/SetUpLevelDetailsUI.h"

namespace content_test {
namespace {

struct TutorialFirstLevel : ::testing::Test {
  TutorialFirstLevel() {
    plat::test::freshAdLibrary();
    LevelSelectionManager::theme_sel = -1;
    scripted = t->module<plat::DeviceServices>().useScripted();
    GameContent::registerAll(t.rt());
  }
  static bool cleared() {
    SetUpLevelDetailsUI* d = SetUpLevelDetailsUI::instance.get();
    return d && d->levelClearedPanel && d->levelClearedPanel->activeInHierarchy();
  }
  plat::test::TestRuntime t{12345, 1.0f / 60.0f};  // as the game runs it
  plat::ScriptedServiceSet scripted;
};

TEST_F(TutorialFirstLevel, TheScriptFollowsTheHandThroughTheFirst3DLevelToAWin) {
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(SCREWJAM_SOURCE_DIR) + "/app/scripts/fresh_start_to_first_3d_win.txt", error);
  ASSERT_TRUE(script) << error;
  t->scenes().loadNow(t->scenes().nameOf(0));
  while (!script->finished() && !TutorialHandler::Instance) {
    script->update(t.rt());
    t.frame();
  }
  ASSERT_TRUE(TutorialHandler::Instance) << "the script never reached a level";
  EXPECT_EQ(t->scenes().activeName(), "3D_Levels");
  plat::LogCapture log;
  TutorialHandler* tut = TutorialHandler::Instance.get();
  std::ostringstream trace;
  std::vector<std::string> steps;  // the screws pointed at, in order
  std::vector<plat::Color> stepColours;
  bool hintSeen = false, handOnTarget = true, turned = false;
  int handSince = -1;
  std::string last;
  for (int i = 0; i < 2400 && !cleared(); ++i) {
    script->update(t.rt());
    t.frame();
    const plat::Transform* screw = tut->currentScrew.get();
    const std::string name = screw ? screw->parent()->gameObject().name() : "-";
    const std::string state = std::string(tut->isTutorialActive ? "on " : "off ") + name +
                              (tut->hand->activeInHierarchy() ? " hand " : " ") + tut->messageText->text();
    if (state != last) {
      trace << i << ": " << state << " yaw " << (tut->dr ? tut->dr->transform().eulerAngles().y : 0.f) << "\n";
      last = state;
      if (screw && (steps.empty() || steps.back() != name)) {
        steps.push_back(name);
        stepColours.push_back(screw->getComponent<ScrewForJam>()->thisColor());
      }
    }
    if (tut->messageText->text() == TutorialHandler::PowerUpHintText(0, false)) hintSeen = true;
    if (screw && tut->dr && std::fabs(tut->dr->transform().eulerAngles().y) > 1) turned = true;
    // Half a second after the hand is shown it stands on the screw's screen point.
    const bool handShown = tut->hand->activeInHierarchy();
    if (handShown && handSince < 0) handSince = i;
    if (!handShown) handSince = -1;
    if (handShown && i - handSince == 40) {
      // On a screw: its screen point; on the hammer's hint: below the hammer's button.
      const plat::Transform* target = screw ? screw : &PauseManager::instance->powerUps[0]->transform();
      plat::Vec3 p = screw ? plat::Camera::main()->worldToScreenPoint(screw->position()) : target->position();
      if (!screw) p.y -= TutorialHandler::kHandDrop * tut->hand->transform().parent()->lossyScale().y;
      const plat::Vec3 h = tut->hand->transform().position();
      if (std::fabs(p.x - h.x) > 40 || std::fabs(p.y - h.y) > 40) handOnTarget = false;
    }
  }
  EXPECT_TRUE(cleared()) << trace.str();
  EXPECT_EQ(script->skipped(), 0) << trace.str();
  ASSERT_GE(steps.size(), 2u) << trace.str();
  EXPECT_EQ(stepColours[0], Palette::flat()->colors[static_cast<size_t>(Palette::indexOfName("Red"))]) << trace.str();
  EXPECT_EQ(stepColours[1], Palette::flat()->colors[static_cast<size_t>(Palette::indexOfName("Green"))]) << trace.str();
  EXPECT_TRUE(turned) << "the model turned to show a screw\n" << trace.str();
  EXPECT_TRUE(handOnTarget) << trace.str();
  EXPECT_TRUE(hintSeen) << trace.str();
  EXPECT_EQ(plat::Prefs::getString("TutorialRotatelevel13d"), "true");
  EXPECT_EQ(plat::Prefs::getString("Tutoriallevel1Flat"), "true") << "the win ends the first-level tutorial";
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0) << "every screw step found its screw";
}

}  // namespace
}  // namespace content_test
