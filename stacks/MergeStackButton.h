#pragma once
// MergeStackButton: a button that forces a full-run check on every active cell
// of its template, clearing every full run (also where cells do not clear by
// themselves). Ignored while the template deals.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class ShowcaseParent;

class MergeStackButton : public plat::Behaviour {
  PLAT_COMPONENT(MergeStackButton, plat::Behaviour)

 public:
  plat::Ref<ShowcaseParent> showcaseParent;
  void start() override;
  void MergeStack();
  static void registerOps(plat::OpTable<MergeStackButton>& t);
};

}  // namespace Vantorel
