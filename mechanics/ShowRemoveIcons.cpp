/*
 * Places one icon over each nut or bolt found under the same ShowcaseParent. Each showing rebuilds
 * its list, then place() projects a world point to the screen and activates the icon with the
 * entry's index. Showing hides no icons, so those of a longer earlier showing stay until
 * DisableAllRemoveIcons() is called.
 */
#include "mechanics/ShowRemoveIcons.h"

#include "framework/ShowcaseParent.h"
#include "mechanics/BoltMover.h"
#include "mechanics/NutMoveOnBolt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Vantorel {

void ShowRemoveIcons::registerOps(plat::OpTable<ShowRemoveIcons>& t) {
  t.add("ShowRemoveIconsForNuts", &ShowRemoveIcons::ShowRemoveIconsForNuts);
  t.add("ShowRemoveIconsForBolts", &ShowRemoveIcons::ShowRemoveIconsForBolts);
  t.add("DisableAllRemoveIcons", &ShowRemoveIcons::DisableAllRemoveIcons);
}

void ShowRemoveIcons::place(size_t icon, const plat::Vec3& world) {
  // More pieces than icons: the rest go unmarked.
  if (icon >= transform().childCount()) return;
  plat::Transform* t = transform().child(icon);
  // With no main camera the icon is still shown, at the position it already had.
  if (plat::Camera* cam = plat::Camera::main()) {
    const plat::Vec3 s = cam->worldToScreenPoint(world);
    t->setPosition(plat::Vec3(s.x, s.y, 0));
  }
  t->gameObject().setActive(true);
}

void ShowRemoveIcons::ShowRemoveIconsForNuts() {
  // With no root found the list stays empty and no icon is placed.
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  nuts.clear();
  if (root)
    for (NutMoveOnBolt* nut : root->getComponentsInChildren<NutMoveOnBolt>()) nuts.emplace_back(nut);
  for (size_t i = 0; i < nuts.size(); ++i)
    place(i, nuts[i]->transform().position() + nuts[i]->transform().up() * 0.2f);
}

void ShowRemoveIcons::ShowRemoveIconsForBolts() {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  bolts.clear();
  if (root)
    for (BoltMover* bolt : root->getComponentsInChildren<BoltMover>()) bolts.emplace_back(bolt);
  // A bolt without boltStart is skipped but keeps its index, so the later icons still match their
  // entries.
  for (size_t i = 0; i < bolts.size(); ++i)
    if (bolts[i]->boltStart) place(i, bolts[i]->boltStart->position());
}

void ShowRemoveIcons::DisableAllRemoveIcons() {
  for (plat::Transform* icon : transform().children()) icon->gameObject().setActive(false);
}

void ShowRemoveIcons::DisableCurrentRemoveIcon(NutMoveOnBolt* currentNut) {
  // Relies on nuts being unchanged since the showing, as the index picks the icon.
  for (size_t i = 0; i < nuts.size(); ++i)
    if (nuts[i].get() == currentNut) {
      if (i < transform().childCount()) transform().child(i)->gameObject().setActive(false);
      return;
    }
}

}  // namespace Vantorel
