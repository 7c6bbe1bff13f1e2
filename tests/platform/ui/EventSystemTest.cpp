// Pointer ray casts over the interface: which element takes press, release and click.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/BeginDragHandler.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/EndDragHandler.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerUpHandler.h"
#include "platform/ui/RaycastFilter.h"

namespace plat::test {
namespace {

// Taps, presses and drags a scripted pointer over elements built by the fixture, then checks which
// listeners ran. Each pointer step runs one frame in which the event system samples the pointer,
// casts it against the canvases and sends events to what it hit; click counts end up in the
// fixture's map under the button's name. The handler and filter components declared first are
// attached to elements by the tests that need them. Other tests skip the frame and query the ray
// cast directly. This point is the middle of the fixture's 1080 x 2340 screen.
const Vec2 kCentre{540, 1170};

// Takes the pointer only on the left half of its element.
class LeftHalfOnly : public Behaviour, public RaycastFilter {
  // Covers one element with both answers: a tap at x = 500 is accepted and one at x = 600 refused.
  // The comparison is strict, so x = 540 itself is refused.
  PLAT_COMPONENT(LeftHalfOnly, Behaviour)
 public:
  bool isRaycastLocationValid(Vec2 p, Camera*) override { return p.x < 540; }
};

// Refuses the pointer everywhere (for itself and the elements below it in the hierarchy).
class RefuseAll : public Behaviour, public RaycastFilter {
  // Attached to the parent of a cover, it shows that a filter also rules over the elements beneath
  // its own object.
  PLAT_COMPONENT(RefuseAll, Behaviour)
 public:
  bool isRaycastLocationValid(Vec2, Camera*) override { return false; }
};

// Records the pointer events it receives.
class Recorder : public Behaviour, public PointerDownHandler, public PointerUpHandler, public BeginDragHandler,
                 public DragHandler, public EndDragHandler {
  // All five handlers append to one log, so a single comparison checks both which events arrived
  // and their order across frames.
  PLAT_COMPONENT(Recorder, Behaviour)
 public:
  std::vector<std::string> log;
  // Overwritten by every drag event, so after a gesture it holds the delta of the last one.
  Vec2 lastDelta;
  void onPointerPress(const PointerEventData&) override { log.push_back("press"); }
  void onPointerRelease(const PointerEventData&) override { log.push_back("release"); }
  void onBeginDrag(const PointerEventData&) override { log.push_back("begin"); }
  void onDrag(const PointerEventData& e) override { log.push_back("drag"); lastDelta = e.delta; }
  void onEndDrag(const PointerEventData&) override { log.push_back("end"); }
};

class PointerOverInterface : public UiFixture {};

TEST_F(PointerOverInterface, TopmostElementTakesTheClick) {
  // Later siblings draw over earlier ones; a higher sorting order draws over both.
  makeButton("back", kCentre, {400, 400});
  // Spans x 440 to 640, while the back button spans 340 to 740. The later tap at x = 690 therefore
  // misses this one and still lands on the back one.
  makeButton("front", kCentre, {200, 200});
  tap(kCentre);
  EXPECT_EQ(clicks["front"], 1);
  EXPECT_EQ(clicks["back"], 0);
  tap(kCentre + Vec2(150, 0));  // outside the front one
  EXPECT_EQ(clicks["back"], 1);

  GameObject* popupGo = t->createObject("Popup");
  auto* popup = popupGo->addComponent<Canvas>();
  // The fixture's canvas keeps its default order, so 5 lifts the popup above it even after the
  // popup is moved to be the first sibling.
  popup->setSortingOrder(5);
  makeButton("popup", kCentre, {100, 100}, &popupGo->transform());
  popupGo->transform().setAsFirstSibling();  // hierarchy order does not matter across canvases
  tap(kCentre);
  EXPECT_EQ(clicks["popup"], 1);
  EXPECT_EQ(clicks["front"], 1);
}

TEST_F(PointerOverInterface, ClickNeedsTheReleaseOverThePressedElement) {
  // The two buttons span x 200 to 400 and 700 to 900, so the first gesture starts on one and ends
  // on the other. Neither may count a click.
  makeButton("a", {300, 1170}, {200, 200});
  makeButton("b", {800, 1170}, {200, 200});
  pressAt({300, 1170});
  releaseAt({800, 1170});
  EXPECT_EQ(clicks["a"], 0);
  EXPECT_EQ(clicks["b"], 0);
  pressAt({300, 1170});
  moveTo({305, 1175});
  // The pointer has moved since the press but is still inside the first button, so this release
  // completes a click.
  releaseAt({310, 1160});
  EXPECT_EQ(clicks["a"], 1);
}

// One way to take a cover out of the ray cast. The block is a plain function pointer, so the
// lambdas in the table can't capture and must reach everything through the cover they are given.
struct PassThroughCase {
  const char* name;
  void (*block)(GameObject& cover);
};

class PassThrough : public UiFixture, public ::testing::WithParamInterface<PassThroughCase> {};

TEST_P(PassThrough, CoverLetsThePointerReachTheElementBelow) {
  makeButton("below", kCentre, {300, 300});
  // The cover gets a parent of its own so that cases can put a group or a filter there without
  // also affecting the lower button, which sits directly on the canvas.
  GameObject* holder = t->createObject("holder", &canvasGo->transform());
  // Gives the holder a rectangle, so the cover has a parent rectangle to be laid out in.
  RectTransform::of(*holder);
  Button* cover = makeButton("cover", kCentre, {600, 600}, &holder->transform());
  // Applied before the tap. Without it the 600 x 600 cover, drawn later, would take the click from
  // the 300 x 300 button.
  GetParam().block(cover->gameObject());
  tap({500, 1170});
  EXPECT_EQ(clicks["below"], 1);
  EXPECT_EQ(clicks["cover"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, PassThrough,
    ::testing::Values(
        PassThroughCase{"GroupNotBlocking",
                        [](GameObject& c) { c.addComponent<CanvasGroup>()->setBlocksRaycasts(false); }},
        PassThroughCase{"ParentGroupNotBlocking",
                        [](GameObject& c) {
                          c.transform().parent()->gameObject().addComponent<CanvasGroup>()->setBlocksRaycasts(false);
                        }},
        PassThroughCase{"NotARaycastTarget", [](GameObject& c) { c.getComponent<Image>()->setRaycastTarget(false); }},
        PassThroughCase{"HitFilterHook",
                        [](GameObject& c) { c.getComponent<Image>()->setHitFilter([](Vec2, Camera*) { return false; }); }},
        PassThroughCase{"FilterComponentOnParent",
                        [](GameObject& c) { c.transform().parent()->gameObject().addComponent<RefuseAll>(); }},
        PassThroughCase{"InactiveCover", [](GameObject& c) { c.setActive(false); }},
        PassThroughCase{"DisabledImage", [](GameObject& c) { c.getComponent<Image>()->setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerOverInterface, FilterComponentDecidesPerScreenPoint) {
  makeButton("below", kCentre, {300, 300});
  Button* cover = makeButton("cover", kCentre, {600, 600});
  cover->gameObject().addComponent<LeftHalfOnly>();
  // Both buttons contain both tap points, so just the filter's answer differs: 500 goes to the
  // cover, 600 falls through to the button below.
  tap({500, 1170});
  EXPECT_EQ(clicks["cover"], 1);
  tap({600, 1170});
  EXPECT_EQ(clicks["below"], 1);
  EXPECT_EQ(clicks["cover"], 1);
}

TEST_F(PointerOverInterface, NonInteractableButtonsIgnoreClicks) {
  Button* b = makeButton("b", kCentre, {200, 200});
  b->setInteractable(false);
  tap(kCentre);
  EXPECT_EQ(clicks["b"], 0);
  // A direct call bypasses the pointer, so this checks that the button itself refuses and not
  // merely the ray cast.
  b->press();
  EXPECT_EQ(clicks["b"], 0);

  b->setInteractable(true);
  // The group sits on the canvas object, an ancestor of the button. The button's own flag is true
  // again by now, so the group alone holds the click back.
  auto* group = canvasGo->addComponent<CanvasGroup>();
  group->setInteractable(false);
  tap(kCentre);
  EXPECT_EQ(clicks["b"], 0);
  group->setInteractable(true);
  tap(kCentre);
  EXPECT_EQ(clicks["b"], 1);
}

TEST_F(PointerOverInterface, NonInteractableButtonStillBlocksWhatIsBelow) {
  makeButton("below", kCentre, {300, 300});
  // Same rectangle as the lower button: being non-interactable stops the click but doesn't remove
  // the element from the ray cast, unlike the pass-through cases.
  makeButton("top", kCentre, {300, 300})->setInteractable(false);
  tap(kCentre);
  EXPECT_EQ(clicks["below"], 0);
  EXPECT_EQ(clicks["top"], 0);
}

TEST_F(PointerOverInterface, RaycastAllListsEveryElementTopmostFirstWithLayers) {
  makeImage("back", kCentre, {400, 400});
  GameObject* front = makeImage("front", kCentre, {200, 200});
  front->setLayer(5);
  PointerEventData e;
  e.position = kCentre;
  std::vector<RaycastResult> hits;
  events->raycastAll(e, hits);
  // An assertion rather than an expectation, because the lines below index the list.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.get(), front);
  EXPECT_EQ(hits[0].layer, 5);
  EXPECT_EQ(hits[1].gameObject->name(), "back");
  EXPECT_EQ(hits[1].layer, 0);

  // No frame runs between these assignments and the queries, so the answer has to come from the
  // pointer source at the time of the call.
  pointer = {true, -1, kCentre, false, false, false};
  EXPECT_TRUE(events->isPointerOverGameObject());
  pointer.position = {10, 10};
  EXPECT_FALSE(events->isPointerOverGameObject());
  EXPECT_EQ(EventSystem::current(), events);
}

TEST_F(PointerOverInterface, PressReleaseAndDragReachTheNearestHandlerAbove) {
  GameObject* panel = makeImage("panel", kCentre, {600, 600});
  auto* rec = panel->addComponent<Recorder>();
  // The icon is what the pointer hits. Since it handles nothing, the events must climb to the
  // recorder on its parent.
  makeImage("icon", kCentre, {100, 100}, &panel->transform());  // no handler of its own
  pressAt(kCentre);
  moveTo(kCentre + Vec2(4, 0));    // under the drag threshold
  moveTo(kCentre + Vec2(30, 0));
  moveTo(kCentre + Vec2(40, 5));
  releaseAt(kCentre + Vec2(40, 5));
  // The 4 pixel move leaves no entry; the move to 30 yields both begin and drag, and the move to
  // 40 a second drag. On release the pointer-up comes before the end of the drag.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"press", "begin", "drag", "drag", "release", "end"}));
  // The delta is measured from the previous frame, not from the press: (40, 5) minus (30, 0) gives
  // (10, 5).
  EXPECT_EQ(rec->lastDelta, Vec2(10, 5));
}

TEST_F(PointerOverInterface, HandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
  Button* b = makeButton("b", kCentre, {200, 200});
  // Added after the fixture's counting listener, so the click is already counted when this one
  // throws.
  b->onClick().addListener([] { throw std::runtime_error("boom"); });
  LogCapture cap;
  tap(kCentre);
  EXPECT_EQ(clicks["b"], 1);
  EXPECT_TRUE(cap.contains("boom"));
}

TEST_F(PointerOverInterface, DestroyingTheButtonInItsClickIsSafe) {
  Button* b = makeButton("b", kCentre, {200, 200});
  GameObject* go = &b->gameObject();
  // Destroys the button while its own click is being dispatched. The counting listener was added
  // first, so the count reaches 1; afterwards both local pointers are stale and just the map is
  // read.
  b->onClick().addListener([this, go] { t->destroyImmediate(go); });
  tap(kCentre);
  EXPECT_EQ(clicks["b"], 1);
  tap(kCentre);
  EXPECT_EQ(clicks["b"], 1);
}

// Canvases are kept registered as they are enabled and disabled: the pointer sees exactly the
// enabled canvases of live objects, in the order of their objects' creation.
TEST_F(PointerOverInterface, PointerSeesEnabledLiveCanvasesInCreationOrder) {
  makeImage("first", kCentre, {200, 200});
  GameObject* second = t->createObject("Canvas2");
  Canvas* secondCanvas = second->addComponent<Canvas>();
  makeImage("second", kCentre, {200, 200}, &second->transform());
  // Casts anew on each call, with no frame in between, so enabling or disabling a canvas must take
  // effect at once.
  auto names = [this] {
    std::vector<std::string> out;
    for (const RaycastResult& r : events->raycastAt(kCentre)) out.push_back(r.gameObject->name());
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(), (Names{"first", "second"}));
  canvas->setEnabled(false);
  EXPECT_EQ(names(), (Names{"second"}));
  canvas->setEnabled(true);  // enabled again after the second: still listed first
  EXPECT_EQ(names(), (Names{"first", "second"}));
  secondCanvas->setEnabled(false);
  EXPECT_EQ(names(), (Names{"first"}));
  secondCanvas->setEnabled(true);
  // The copy brings a child image that is also called "second". It was created last, so it takes
  // the third place.
  GameObject* copy = t->instantiate(*second);
  EXPECT_EQ(names(), (Names{"first", "second", "second"}));
  t->destroy(second);  // pending until the end of the frame: already out of the ray cast
  EXPECT_EQ(names(), (Names{"first", "second"}));
  // Lets the pending destruction finish, after which the local pointers to the second canvas must
  // not be used.
  t.frame();
  t->destroyImmediate(copy);
  // Here the canvas component stays enabled; deactivating its object is enough to drop it from the
  // list.
  canvasGo->setActive(false);
  EXPECT_TRUE(names().empty());
}

}  // namespace
}  // namespace plat::test
