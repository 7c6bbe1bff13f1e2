/*
 * Keeps the requested page in currentPageIndex and the shown page in the children's active flags.
 * LoadPage sets the index and arrows, then swaps at once or plays the clip. With a clip, the pages
 * change only when DisablePreviousPageAndLoadNewOne is called, and it reads the index at that
 * moment, so the latest request wins.
 */
#include "framework/PagesSystem.h"

#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void PagesSystem::registerOps(plat::OpTable<PagesSystem>& t) {
  t.add("NextPage", &PagesSystem::NextPage);
  t.add("PreviousPage", &PagesSystem::PreviousPage);
  t.add("LoadPage", &PagesSystem::LoadPage);
  t.add("DisablePreviousPageAndLoadNewOne", &PagesSystem::DisablePreviousPageAndLoadNewOne);
}

int PagesSystem::pageCount() const { return static_cast<int>(transform().childCount()); }

void PagesSystem::NextPage() {
  // Tested before the increment, so the index stays in range: with 3 pages, index 2 stops here.
  if (currentPageIndex + 1 >= pageCount()) return;
  LoadPage(++currentPageIndex);
}

void PagesSystem::PreviousPage() {
  if (currentPageIndex <= 0) return;
  LoadPage(--currentPageIndex);
}

void PagesSystem::LoadPage(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= pageCount()) {
    plat::Log::error("PagesSystem '", name(), "': no page ", pageIndex);
    return;
  }
  // The requested page is the one shown, whichever index the caller passed.
  currentPageIndex = pageIndex;
  // The arrows are set before the early return below, so they are right even when the page is
  // already showing.
  if (previousArrowButton) previousArrowButton->setActive(pageIndex != 0);
  if (nextArrowButton) nextArrowButton->setActive(pageIndex + 1 != pageCount());
  int firstActive = -1;
  for (int i = 0; i < pageCount() && firstActive < 0; ++i)
    if (transform().child(static_cast<size_t>(i))->gameObject().activeSelf()) firstActive = i;
  // This return raises no page event, so starting with page 0 already active does not raise
  // OnPage1Loaded.
  if (firstActive >= 0 && pageIndex == firstActive) return;
  // With no page active, the requested page (0 included) is shown.
  auto* anim = getComponent<plat::Animation>();
  if (anim && anim->clip()) anim->play();
  else DisablePreviousPageAndLoadNewOne();
}

void PagesSystem::DisablePreviousPageAndLoadNewOne() {
  const int n = pageCount();
  if (currentPageIndex < 0 || currentPageIndex >= n) return;
  for (int i = 0; i < n; ++i) transform().child(static_cast<size_t>(i))->gameObject().setActive(false);
  transform().child(static_cast<size_t>(currentPageIndex))->gameObject().setActive(true);
  plat::Event<>* events[] = {&OnPage1Loaded, &OnPage2Loaded, &OnPage3Loaded, &OnPage4Loaded};
  // Raised last, so listeners find the new page active. Pages from index 4 on are shown without an
  // event.
  if (currentPageIndex < 4) events[currentPageIndex]->invoke();
}

}  // namespace Vantorel
