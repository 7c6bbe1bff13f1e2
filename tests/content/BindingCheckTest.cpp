// Every registered scene wires only operations its targets offer: buttons,
// event bindings and clip events are checked against the registered
// operations, and a scene with a misspelt name or a wrong argument is caught.
#include "BindingCheck.h"

#include "LevelSceneFixture.h"
#include "content/SceneUi.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/LogCapture.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace content_test {
namespace {

// Matches a part of a line, so a test can quote the start of a fault and leave its tail free to be
// reworded. An empty list gives false.
bool mentions(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class Bindings : public LevelSceneFixture {};

TEST_F(Bindings, EveryRegisteredSceneNamesOnlyOperationsItsTargetsOffer) {
  ASSERT_GT(t->scenes().sceneCount(), 0);
  // Summed over all the scenes. A check that meets no binding also returns no faults, so without
  // this count the test could pass while checking nothing.
  size_t bindings = 0;
  for (int i = 0; i < t->scenes().sceneCount(); ++i) {
    const std::string name = t->scenes().nameOf(i);
    SCOPED_TRACE(name);
    // Made anew each round and before the load, so it covers the messages logged while this scene
    // wires its bindings and not those of the scene before.
    plat::LogCapture log;
    ASSERT_TRUE(t->scenes().loadNow(name));
    t.frames(2);
    // Skips bindings without a target, as BindingCheck::faults does, so the total stands for
    // bindings that were really compared with a class.
    plat::EventBindings::forEachLive([&bindings](const plat::EventBinding& b) { bindings += b.target ? 1 : 0; });
    const std::vector<std::string> faults = BindingCheck::faults(t.rt());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // A refused member pointer leaves no binding behind, so faults cannot list it; the log line is
    // its one trace here.
    EXPECT_FALSE(log.contains("registerOps does not list")) << "a member-pointer binding was refused";
  }
  EXPECT_GT(bindings, 0u) << "the check saw no binding in any scene";
}

TEST_F(Bindings, AMisspeltButtonOperationClipEventOrArgumentIsReported) {
  t->scenes().registerScene("Misspelt", [](plat::Runtime& rt) {
    plat::GameObject* canvas = SceneUi::canvas(rt, "Canvas", 0);
    auto* hud = canvas->addComponent<PauseManager>();
    // A name given as text compiles whatever it says, unlike the member pointer on the next
    // button, so this is the path that needs the check.
    SceneUi::button(rt, "PauseButton", canvas->transform(), plat::Vec2(100, 100), "II", hud, "Pause_Gmae");
    SceneUi::button(rt, "ResumeButton", canvas->transform(), plat::Vec2(100, 300), ">", hud,
                    &PauseManager::Resume_Game);
    // The operation exists, so the name test passes and the fault must come from comparing the
    // text argument with what the operation takes. The next button binds the same operation with
    // the number 3 and must stay unreported.
    SceneUi::button(rt, "BuyButton", canvas->transform(), plat::Vec2(100, 500), "Buy", hud, "buy_hammer_coins",
                    std::string("three"));
    SceneUi::button(rt, "BuyThreeButton", canvas->transform(), plat::Vec2(100, 700), "Buy", hud,
                    &PauseManager::buy_hammer_coins, 3);
    auto clip = plat::AnimationClip::create("Wobble", 1);
    clip->addEvent(0.5f, "CloseallPopup");
    clip->addEvent(0.6f, "CloseallPopups");
    // The clip has to sit on the canvas: its events are looked up among the components of the
    // animated object itself, and PauseManager, which offers CloseallPopups, is one of them.
    canvas->addComponent<plat::Animation>()->addClip(clip, "Wobble");
  });
  ASSERT_TRUE(t->scenes().loadNow("Misspelt"));
  t.frame();
  const std::vector<std::string> faults = BindingCheck::faults(t.rt());
  // Four buttons and two clip events give six names. Pause_Gmae, the text argument and
  // CloseallPopup fail; the other three are correct, so a fourth fault would mean a false alarm.
  EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
  EXPECT_TRUE(mentions(faults, "binding 'Pause_Gmae': no such operation on PauseManager ('Canvas')"));
  EXPECT_TRUE(mentions(faults, "clip 'Wobble' event 'CloseallPopup': no component of 'Canvas'"));
  EXPECT_TRUE(mentions(faults, "binding 'buy_hammer_coins' on PauseManager ('Canvas'): its argument is of a kind"));
}

TEST_F(Bindings, AMemberPointerBindingStoresTheRegisteredNameOrIsRefused) {
  plat::GameObject* go = t->createObject("Hud");
  auto* hud = go->addComponent<PauseManager>();
  auto* b = go->addComponent<plat::Button>();
  b->onClick().addBinding(hud, &PauseManager::buy_hammer_coins, 3);
  ASSERT_EQ(b->onClick().bindingCount(), 1u);
  // The pointer is turned into the registered name when the binding is made, so both ways of
  // binding end up as text that faults can look up.
  EXPECT_EQ(b->onClick().bindings()[0].op, "buy_hammer_coins");
  // A member the class does not list among its operations makes no binding.
  plat::LogCapture log;
  b->onClick().addBinding(hud, &PauseManager::start);
  EXPECT_EQ(b->onClick().bindingCount(), 1u);
  EXPECT_TRUE(log.contains("a binding names a member of PauseManager that its registerOps does not list"));

  // A switch passes its value to the bound member.
  auto* bank = go->addComponent<Vantorel::SoundsManagerForTemplate>();
  auto* toggle = t->createObject("SoundSwitch")->addComponent<plat::Toggle>();
  toggle->onValueChanged().addDynamicBinding(bank, &Vantorel::SoundsManagerForTemplate::SetSoundEffects);
  ASSERT_EQ(toggle->onValueChanged().bindingCount(), 1u);
  EXPECT_EQ(toggle->onValueChanged().bindings()[0].op, "SetSoundEffects");
  // The binding holds no argument of its own, so the true given here has to travel through it; the
  // stored setting shows that the operation ran with that value.
  toggle->onValueChanged().invoke(true);
  EXPECT_EQ(plat::Prefs::getInt("SoundEnabled"), 1);
}

}  // namespace
}  // namespace content_test
