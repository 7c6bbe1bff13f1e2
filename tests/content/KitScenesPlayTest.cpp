// The scenes of the kit's templates, played end to end by the game's own input
// scripts: each kind is won through all its levels and, where it has a fail,
// lost; the bolt skills open on the second level and mark what they take.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestRuntime.h"
#include "app/InputScript.h"
#include "app/RunReport.h"
#include "content/GameContent.h"
#include "framework/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "stacks/SkillButton.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedServiceSet.h"

namespace content_test {
namespace {

// One script run: the scene it is played in, the key that stores the level index, and the state
// expected at its end.
struct ScriptCase {
  const char* scene;
  const char* script;
  const char* indexKey;
  const char* result;  // of the last level played
  int lastLevel;       // index of the level the script ends on
};

class KitScenePlay : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KitScenePlay, TheScriptEndsWithItsResult) {
  const ScriptCase& c = GetParam();
  plat::test::TestRuntime t{5, 1.0f / 60};
  // Steps given in pixels depend on the screen size, so it is set before the scene loads and lays
  // itself out.
  t->screen().width = 1080;
  t->screen().height = 2340;
  // Scripted services take the place of the device's before the content is registered and a scene
  // can call them.
  t->module<plat::DeviceServices>().useScripted();
  // Registering comes before loadNow, which finds the scene by its name.
  GameContent::registerAll(t.rt());
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(SCREWJAM_SCRIPTS_DIR) + "/" + c.script, error);
  ASSERT_TRUE(script) << error;
  t->scenes().loadNow(c.scene);
  // Three seconds beyond the last step, at 60 frames each, give the final level time to reach its
  // result: a script ending at 10 s runs for 780 frames.
  const int frames = static_cast<int>((script->endTime() + 3) * 60);
  for (int i = 0; i < frames; ++i) {
    script->update(t.rt());
    t.frame();
  }
  EXPECT_TRUE(script->finished());
  EXPECT_EQ(script->skipped(), 0) << "every named object was there when its step came";
  EXPECT_EQ(RunReport::result(), c.result);
  // Levels count from 0. The winning scripts end on index 2, the third level; the failing ones on
  // index 1, so they lose on the second level, not the first.
  EXPECT_EQ(plat::Prefs::getInt(c.indexKey, 0), c.lastLevel);
}

INSTANTIATE_TEST_SUITE_P(Scripts, KitScenePlay,
                         ::testing::Values(ScriptCase{"TapAway", "tapaway_win.txt", "TapAway_LevelIndex", "cleared", 2},
                                           ScriptCase{"TapAway", "tapaway_fail.txt", "TapAway_LevelIndex", "failed", 1},
                                           ScriptCase{"BoltsAndNuts", "bolts_win.txt", "BoltsAndNuts_LevelIndex",
                                                      "cleared", 2},
                                           ScriptCase{"BoltsAndNuts", "bolts_skills_win.txt", "BoltsAndNuts_LevelIndex",
                                                      "cleared", 2},
                                           ScriptCase{"HingedPlates", "plates_win.txt", "HingedPlates_LevelIndex",
                                                      "cleared", 2},
                                           ScriptCase{"BoxesAndBelts", "boxes_win.txt", "BoxesAndBelts_LevelIndex",
                                                      "cleared", 2},
                                           ScriptCase{"BoxesAndBelts", "boxes_fail.txt", "BoxesAndBelts_LevelIndex",
                                                      "failed", 1}),
                         [](const auto& info) {
                           // Named after the script, since a scene can appear in several rows and
                           // test names must be unique. The cut at the dot turns tapaway_win.txt
                           // into tapaway_win, as a name may not hold a dot.
                           std::string n = info.param.script;
                           return n.substr(0, n.find('.'));
                         });

TEST(BoltSkills, TheNutSkillOpensOnLevelTwoMarksTheNutsAndEndsAfterTwo) {
  plat::test::TestRuntime t{5, 1.0f / 60};
  t->screen().width = 1080;
  t->screen().height = 2340;
  t->module<plat::DeviceServices>().useScripted();
  GameContent::registerAll(t.rt());
  // Index 1 is the second level. It has to be stored before the scene loads, so that the scene
  // starts there and not on the first.
  plat::Prefs::setInt("BoltsAndNuts_LevelIndex", 1);
  std::string error;
  std::optional<InputScript> script = InputScript::parse(
      "1.0 tap @RemoveNutsSkill\n"
      "1.5 tap @Nut_A\n"
      "2.0 tap @Nut_B\n",
      error);
  ASSERT_TRUE(script) << error;
  t->scenes().loadNow("BoltsAndNuts");
  // Plays on to a moment counted from the start of the run, not for a length of time, so
  // successive calls need rising values. The moments used below fall between the script's taps at
  // 1.0, 1.5 and 2.0 s.
  const auto until = [&](float seconds) {
    while (t->time().unscaledTime < seconds) {
      script->update(t.rt());
      t.frame();
    }
  };
  // Searched anew on each call, so no pointer is kept across frames. It is null when no button has
  // this skill, which is why the first use is asserted.
  const auto nutSkill = [&]() -> Vantorel::SkillButton* {
    for (auto* s : t->findObjectsOfType<Vantorel::SkillButton>())
      if (s->skillType == Vantorel::SkillButton::SkillType::NutsRemoveNuts) return s;
    return nullptr;
  };
  // Counts only the active icons. The result is also 0 when there is no RemoveIcons object at all.
  const auto marks = [&] {
    int n = 0;
    if (plat::GameObject* icons = t->find("RemoveIcons"))
      for (plat::Transform* icon : icons->transform().children()) n += icon->gameObject().activeSelf() ? 1 : 0;
    return n;
  };
  until(0.9f);
  ASSERT_TRUE(nutSkill());
  EXPECT_EQ(nutSkill()->bottomText->text(), "1");
  EXPECT_EQ(marks(), 0);
  until(1.3f);
  EXPECT_TRUE(nutSkill()->IsArmed());
  EXPECT_EQ(marks(), 2);  // both nuts of the level
  // The label changes from the count 1 to a price as soon as the skill is armed, before any nut
  // has been taken.
  EXPECT_EQ(nutSkill()->bottomText->text(), "$15");
  until(1.8f);
  EXPECT_FALSE(t->find("Nut_A")) << "the skill takes the nut at once";
  // One armed use covers two nuts: it stays armed after the first and ends with the second.
  EXPECT_TRUE(nutSkill()->IsArmed());
  EXPECT_EQ(marks(), 1);
  until(2.3f);
  EXPECT_FALSE(t->find("Nut_B"));
  // This flag is static, shared by all skill buttons, so it is checked apart from the button's own
  // state.
  EXPECT_FALSE(Vantorel::SkillButton::currentlyUsingSkill);
  EXPECT_EQ(marks(), 0);
}

}  // namespace
}  // namespace content_test
