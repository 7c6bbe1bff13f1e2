/*
 * Turns pointer calls and the right mouse button into events, with an optional stock of presses
 * that runs down. The pointer and mouse paths do nothing while the template's placing tool is
 * busy, but a direct PressButton call skips that test. The highlight colour also serves as the
 * hover mark: onPointerEnter sets it, and update accepts a right click only while the object still
 * has it.
 */
#include "framework/PhysicalButton.h"

#include <string>

#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/ClickedOptionsPopupManager.h"
#include "mechanics/PlaceSelectedObject.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace Vantorel {

void PhysicalButton::registerOps(plat::OpTable<PhysicalButton>& t) {
  t.add("PressButton", &PhysicalButton::PressButton);
  t.add("ChooseDealButtonAppearance", &PhysicalButton::ChooseDealButtonAppearance);
  t.add("ActivateClickedOnPopup", &PhysicalButton::ActivateClickedOnPopup);
}

void PhysicalButton::start() {
  showcaseParent = ShowcaseParent::Find(*this);
  currentValue = countOfValueAtStart;
  showValue();
  ChooseDealButtonAppearance();
  anim = getComponent<plat::Animation>();
}

void PhysicalButton::showValue() {
  if (valueText) valueText->setText(std::to_string(currentValue));
}

void PhysicalButton::ChooseDealButtonAppearance() { ShowDealAppearance(transform(), isUsingDealUI, dealUI.get()); }

void PhysicalButton::ShowDealAppearance(plat::Transform& button, bool usingUI, plat::GameObject* ui) {
  if (ui) ui->setActive(usingUI);
  const bool ownVisuals = !usingUI;
  for (plat::MeshRenderer* r : button.getComponentsInChildren<plat::MeshRenderer>(true)) r->setEnabled(ownVisuals);
  // Texts and sprites are searched from the parent, so labels beside the button switch too, as
  // does any other text or sprite under that parent. Mesh renderers are taken from the button
  // downwards and colliders from the button alone.
  plat::Transform* parent = button.parent();
  plat::Transform& scope = parent ? *parent : button;
  for (plat::Text* text : scope.getComponentsInChildren<plat::Text>(true)) text->setEnabled(ownVisuals);
  for (plat::SpriteRenderer* s : scope.getComponentsInChildren<plat::SpriteRenderer>(true)) s->setEnabled(ownVisuals);
  for (plat::Collider* c : button.getComponents<plat::Collider>()) c->setEnabled(ownVisuals);
}

bool PhysicalButton::IsPlacingAnObject(const plat::Transform& target) {
  ShowcaseParent* root = ShowcaseParent::Find(target);
  // Outside a template there is no placing tool to find, so nothing blocks the button.
  if (!root) return false;
  auto* tool = root->getComponentInChildren<PlaceSelectedObject>(true);
  return tool && tool->IsPlacingObject();
}

void PhysicalButton::onPointerEnter() {
  if (IsPlacingAnObject(transform())) return;
  auto* colour = getComponent<ColorManager>();
  if (!colour) return;
  plat::Log::info("Mouse Over Element");
  // Saved before the highlight is applied, because onPointerExit and update go back to this
  // colour.
  colour->SetCurrentColorAsDefault();
  // A button without a template does not count as being in creator mode, so with
  // onlyHighlightInLevelCreatorMode it is not highlighted.
  const bool inCreator = showcaseParent && !showcaseParent->isInGameMode;
  if (onlyHighlightInLevelCreatorMode && !inCreator) return;
  colour->ChangeColor(highlightColor);
}

void PhysicalButton::onPointerExit() {
  if (IsPlacingAnObject(transform())) return;
  if (auto* colour = getComponent<ColorManager>()) colour->ResetColorToDefault();
}

void PhysicalButton::onPointerDown() {
  if (IsPlacingAnObject(transform())) return;
  PressButton();
}

void PhysicalButton::update() {
  if (!plat::Input::getMouseButtonUp(1)) return;
  auto* colour = getComponent<ColorManager>();
  if (!colour || colour->GetColor() != highlightColor || IsPlacingAnObject(transform())) return;
  plat::Log::info("PressedRightMouse");
  // The reset also removes the hover mark, so a further right click does nothing until the button
  // is highlighted again.
  colour->ResetColorToDefault();
  OnRightMousePressed.invoke();
}

void PhysicalButton::PressButton() {
  // The clip plays even when no presses are left and no event follows.
  if (anim) anim->play();
  if (needValueToPress) {
    if (currentValue <= 0) return;
    // From a stock of 2, the first press leaves 1 and raises OnButtonPressed; the second leaves 0
    // and raises OnValueRanOut, then OnButtonPressed; a third raises neither.
    --currentValue;
    showValue();
    if (currentValue <= 0) OnValueRanOut.invoke();
  }
  plat::Log::info("Pressed Physical Button..");
  OnButtonPressed.invoke();
}

void PhysicalButton::ActivateClickedOnPopup() {
  if (ClickedOptionsPopupManager* popup = ClickedOptionsPopupManager::Instance.get())
    popup->ClickedOnObject(plat::Ref<plat::Transform>(&transform()));
}

}  // namespace Vantorel
