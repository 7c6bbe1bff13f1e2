#pragma once
// PagesSystem: pages (the object's children, in order) shown one at a time
// with previous / next arrows; a clip animation on the object may play the
// change, its event then swaps the pages.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

namespace Vantorel {

class PagesSystem : public plat::Behaviour {
  PLAT_COMPONENT(PagesSystem, plat::Behaviour)

 public:
  int currentPageIndex = 0;                                   ///< page shown
  plat::Ref<plat::GameObject> previousArrowButton, nextArrowButton;
  plat::Event<> OnPage1Loaded, OnPage2Loaded, OnPage3Loaded, OnPage4Loaded;  ///< page 0..3 shown

  void start() override { LoadPage(currentPageIndex); }
  void NextPage();      ///< one page on, unless on the last
  void PreviousPage();  ///< one page back, unless on the first
  /// Shows the page (through the object's clip when it has one, else at once) and sets the
  /// arrows; nothing changes when it is already the first active page. A bad index is logged.
  void LoadPage(int pageIndex);
  /// Hides every page, shows page currentPageIndex and raises its OnPageNLoaded.
  void DisablePreviousPageAndLoadNewOne();
  int GetCurrentPageIndex() const { return currentPageIndex; }
  static void registerOps(plat::OpTable<PagesSystem>& t);

 private:
  int pageCount() const;
};

}  // namespace Vantorel
