// The models of a level follow one another: the current one stays until every
// screw it held sits in a container or the buffer row, then the next one shows
// and the screws-left label is counted again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScrewLevelFixture.h"
#include "jam/ModelSwitcher.h"
#include "jam/ScrewsLeftCounter.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace jamtest {
namespace {

class ModelSwitch : public ScrewLevel {
 public:
  void SetUp() override {
    ScrewLevel::SetUp();
    // Two models of the level side by side under the template root; the fixture's own model stays empty.
    first = t->createObject("ModelA", &root->transform());
    second = t->createObject("ModelB", &root->transform());
    a = makeBlockIn(first, "BlockA", Vec3(-1, 0, 0), {StackColor::Red, StackColor::Green});
    b = makeBlockIn(second, "BlockB", Vec3(1, 1, 0), {StackColor::Red, StackColor::Red, StackColor::Yellow});

    plat::GameObject* sw = t->createObject("ModelSwitcher", &root->transform());
    switcher = sw->addComponent<ModelSwitcher>();
    switcher->models = {first, second};
    switcher->nonColoredHolesHolder = &buffer->gameObject();

    plat::GameObject* label = t->createObject("ScrewsLeft", &root->transform());
    counter = label->addComponent<ScrewsLeftCounter>();
    counter->prefix = "Screws: ";
    counter->modelSwitcher = switcher;
    counter->nonColoredHolesHolder = &buffer->gameObject();
    text = t->createObject("Label", &label->transform())->addComponent<plat::Text>();
    hudLabel = t->createObject("HudScrews", &pause->transform())->addComponent<plat::Text>();
    pause->screwCount = hudLabel;
    t.frame();
  }
  CubeWithScrews* makeBlockIn(plat::GameObject* modelObj, const std::string& name, Vec3 pos,
                              const std::vector<StackColor>& colours) {
    CubeWithScrews* block = makeBlock(name, pos, colours);
    block->transform().setParent(&modelObj->transform(), true);
    block->canSwing = false;  // a block left with one screw stays put, so its last head keeps still for a tap
    return block;
  }
  /// Taps a screw and plays frames until its spot sits under a hole (flight and screw-in done).
  void place(ScrewForJam* s) {
    tapHead(s);
    t.seconds(0.8f);
  }

  plat::GameObject* first = nullptr;
  plat::GameObject* second = nullptr;
  CubeWithScrews* a = nullptr;
  CubeWithScrews* b = nullptr;
  ModelSwitcher* switcher = nullptr;
  ScrewsLeftCounter* counter = nullptr;
  plat::Text* text = nullptr;
  plat::Text* hudLabel = nullptr;
};

TEST_F(ModelSwitch, TheNextModelShowsOnceEveryScrewOfTheCurrentOneIsPlacedAndTheLabelIsRecounted) {
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(switcher->screwsInCurrentModel.size(), 2u);
  t.seconds(0.15f);  // the first count waits 0.1 s
  EXPECT_EQ(text->text(), "Screws: 2");
  EXPECT_EQ(hudLabel->text(), "Screws: 2");

  dock(StackColor::Red);
  ScrewForJam* green = screwOf(a, 1);
  place(screwOf(a, 0));  // into the red container
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(switcher->currentModelIndex, 0);

  place(green);  // no green container: into the buffer row, which counts as placed
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(switcher->currentModelIndex, 1);
  EXPECT_EQ(switcher->screwsInCurrentModel.size(), 3u);
  // The second model's three screws plus the green one still waiting in the buffer.
  EXPECT_EQ(counter->countOfScrewsLeft, 4);
  EXPECT_EQ(text->text(), "Screws: 4");
  EXPECT_EQ(hudLabel->text(), "Screws: 4");
}

// Where the spot of the current model's only screw sits decides whether the model is done.
struct PlaceCase {
  const char* name;
  void (*move)(ModelSwitch&, plat::Transform* spot);
  bool advances;
};
std::ostream& operator<<(std::ostream& o, const PlaceCase& c) { return o << c.name; }
const PlaceCase kPlaceCases[] = {
    {"OnTheBlock", [](ModelSwitch&, plat::Transform*) {}, false},
    {"InFlight", [](ModelSwitch&, plat::Transform* s) { s->setParent(nullptr, true); }, false},
    {"AtTheCollectionPoint",
     [](ModelSwitch& f, plat::Transform* s) { s->setParent(&f.t->createObject("Transformpt")->transform(), true); },
     false},
    {"InAContainerHole",
     [](ModelSwitch& f, plat::Transform* s) { s->setParent(f.dock(StackColor::Red)->holes[0].get(), true); }, true},
    {"InABufferHole", [](ModelSwitch& f, plat::Transform* s) { s->setParent(f.buffer->holes[2].get(), true); },
     true},
    {"Gone", [](ModelSwitch& f, plat::Transform* s) { f.t->destroy(&s->gameObject()); }, true},
};
class ModelPlacement : public ModelSwitch, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ModelPlacement, OnlyAScrewInAHoleRowOrGoneLetsTheModelGo) {
  // Model A with a single screw.
  a->transform().child(1)->gameObject().setActive(false);
  switcher->ActivateModel(0);
  ASSERT_EQ(switcher->screwsInCurrentModel.size(), 1u);
  GetParam().move(*this, screwOf(a, 0)->transform().parent());
  t.frames(2);
  EXPECT_EQ(switcher->currentModelIndex, GetParam().advances ? 1 : 0);
  EXPECT_EQ(second->activeSelf(), GetParam().advances);
}
INSTANTIATE_TEST_SUITE_P(Cases, ModelPlacement, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelSwitch, AnEmptyModelIsPassedAtOnceAndTheLastOneEndsTheWalk) {
  plat::GameObject* empty = t->createObject("Empty", &root->transform());
  plat::GameObject* sw = t->createObject("Switcher2", &root->transform());
  auto* s2 = sw->addComponent<ModelSwitcher>();
  s2->models = {empty, second};
  s2->nonColoredHolesHolder = &buffer->gameObject();
  t.frame();
  EXPECT_EQ(s2->currentModelIndex, 1);
  EXPECT_FALSE(empty->activeSelf());
  EXPECT_TRUE(second->activeSelf());

  plat::LogCapture cap;
  for (int i = 0; i < 3; ++i) t->destroy(&screwOf(b, static_cast<size_t>(i))->gameObject());
  t.frames(2);
  EXPECT_EQ(s2->currentModelIndex, 2);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(cap.contains("[ModelSwitcher] All models completed."));
  t.frames(3);
  EXPECT_EQ(s2->currentModelIndex, 2);  // done: no more checks
}

TEST_F(ModelSwitch, TheCounterNeverGoesBelowZeroAndWithoutASwitcherWarnsAndShowsZero) {
  t.seconds(0.15f);
  counter->countOfScrewsLeft = 1;
  counter->DecreaseCounter();
  counter->DecreaseCounter();
  EXPECT_EQ(counter->countOfScrewsLeft, 0);
  EXPECT_EQ(text->text(), "Screws: 0");

  counter->modelSwitcher = nullptr;
  counter->countOfScrewsLeft = 3;
  plat::LogCapture cap;
  counter->RecalculateCounter();
  EXPECT_TRUE(cap.contains("ModelSwitcher not assigned in ScrewsLeftCounter."));
  EXPECT_EQ(counter->countOfScrewsLeft, 0);
  EXPECT_EQ(text->text(), "Screws: 0");
  counter->DecreaseCounter();
  EXPECT_EQ(text->text(), "Screws: 0");
}

}  // namespace
}  // namespace jamtest
