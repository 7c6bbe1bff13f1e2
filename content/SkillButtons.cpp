/*
 * Builds the skill row of a level's screen and the world-space effect behind the hammer skill.
 * Each skill becomes a holder carrying the SkillButton component, and the clickable button, lock
 * image, label and hint are wired to that component. The hammer is not placed here: it is
 * registered as a template whose clip drives the whole strike through timed events, and the button
 * only keeps a reference to it. Registration has to come before the buttons, because the hammer
 * button looks its template up by name.
 */
#include "content/SkillButtons.h"

#include <memory>

#include "content/SceneUi.h"
#include "framework/DestroyGameobject.h"
#include "mechanics/ShowRemoveIcons.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stacks/HammerSkill.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {
const Vec2 kButton(220, 150);
constexpr const char* kImpact = "SkillHammerImpact";
}  // namespace

// Lays the skills out by their position in the list; an empty list adds no buttons but still
// registers the hammer template.
void SkillButtons::build(plat::Runtime& rt, plat::Transform& canvas, const std::vector<Skill>& skills) {
  registerHammer(rt);
  const float w = SceneUi::kWidth, h = SceneUi::kHeight;
  const float n = static_cast<float>(skills.size());
  for (size_t i = 0; i < skills.size(); ++i) {
    const Skill& s = skills[i];
    // Centres the row whatever its length: one skill sits at w / 2, two at 150 left and right of
    // it, three at -300, 0 and +300. With buttons 220 wide, the 300 step leaves a gap of 80.
    const Vec2 centre(w / 2 + (static_cast<float>(i) - (n - 1) / 2) * 300, h * 0.075f);
    GameObject* holder = SceneUi::node(rt, s.name + "Holder", canvas, centre, kButton);
    auto* skill = holder->addComponent<Vantorel::SkillButton>();
    skill->skillType = s.type;
    SceneUi::button(rt, s.name, holder->transform(), kButton / 2, kButton, plat::Color(0.35f, 0.55f, 0.85f, 1), s.caption,
                    skill, plat::opName(&Vantorel::SkillButton::TryToUseSkill));
    // Made after the button so that it lies over it; the closing false lets touches through, as
    // for the remove icons, so taps still reach the button below.
    GameObject* lock = SceneUi::image(rt, "Lock", holder->transform(), kButton / 2, kButton,
                                      plat::Color(0.2f, 0.2f, 0.25f, 0.6f), false);
    skill->lockedImage = lock->getComponent<plat::Image>();
    skill->bottomText = SceneUi::label(rt, "Label", holder->transform(), Vec2(kButton.x / 2, -40), "", 44);
    // The hint hangs on the canvas rather than the holder, so its place is the same for every
    // skill and does not shift with the button.
    plat::Text* hint = SceneUi::label(rt, s.name + "Hint", canvas, Vec2(w / 2, h * 0.16f), s.hint, 52);
    hint->gameObject().setActive(false);
    skill->skillTutorialText = &hint->gameObject();
    if (s.type == Vantorel::SkillButton::SkillType::HexaHammer) {
      skill->hammerPrefab = rt.templates().get(kHammer);
      skill->hammerSpawnPosOffset = Vec3(0, 1.2f, 0);
    }
  }
}

void SkillButtons::buildRemoveIcons(plat::Runtime& rt, plat::Transform& canvas) {
  GameObject* row = SceneUi::fill(rt, "RemoveIcons", canvas);
  row->addComponent<Vantorel::ShowRemoveIcons>();
  for (int i = 0; i < kRemoveIcons; ++i) {
    // Touches go through an icon to the nut or bolt it marks.
    GameObject* icon = SceneUi::image(rt, "RemoveIcon_" + std::to_string(i), row->transform(), Vec2(0, 0), Vec2(70, 70),
                                      plat::Color(0.9f, 0.2f, 0.2f, 0.85f), false);
    icon->setActive(false);
  }
}

void SkillButtons::registerHammer(plat::Runtime& rt) {
  // Both templates are added together, so finding the hammer means the impact is there too and a
  // second call changes nothing.
  if (rt.templates().has(kHammer)) return;
  rt.templates().add(kImpact, [](plat::Runtime& rt) {
    // A ring of chips that bursts out from the struck stack.
    GameObject* fx = rt.createObject(kImpact);
    auto mat = std::make_shared<plat::Material>("Chip");
    mat->setColor(plat::Color(1, 0.85f, 0.4f, 1));
    auto burst = plat::AnimationClip::create("ImpactBurst", 0.4f);
    for (int i = 0; i < 6; ++i) {
      const std::string name = "Chip_" + std::to_string(i);
      GameObject* chip = plat::Primitives::create(plat::PrimitiveType::Cube, name, &fx->transform());
      chip->transform().setLocalScale(Vec3(0.12f, 0.12f, 0.12f));
      chip->getComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
      // Chip i flies out at 60 * i degrees, so the six cover the full circle; each ends 0.8 out
      // and 0.3 up.
      const plat::Quat turn = plat::Quat::angleAxis(60.0f * static_cast<float>(i), Vec3::up());
      burst->addPositionKey(name, 0, Vec3::zero());
      burst->addPositionKey(name, 0.4f, turn * Vec3(0.8f, 0.3f, 0));
      // Hides the chip on the clip's last key, so none stay lying around the stack.
      burst->addActiveKey(name, 0.4f, false);
    }
    auto* anim = fx->addComponent<plat::Animation>();
    anim->setClip(burst);
    anim->setPlayAutomatically(true);
    return fx;
  });
  rt.templates().add(kHammer, [](plat::Runtime& rt) {
    GameObject* hammer = rt.createObject(kHammer);
    GameObject* head = plat::Primitives::create(plat::PrimitiveType::Cube, "Head", &hammer->transform());
    head->transform().setLocalScale(Vec3(0.5f, 0.35f, 0.35f));
    auto mat = std::make_shared<plat::Material>("HammerHead");
    mat->setColor(plat::Color(0.45f, 0.3f, 0.2f, 1));
    head->getComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
    hammer->addComponent<Vantorel::HammerSkill>()->effectToSpawnOnImpact = rt.templates().get(kImpact);
    hammer->addComponent<Vantorel::DestroyGameobject>();
    // The swing: the head drops onto the piece, strikes, and the hammer goes.
    auto swing = plat::AnimationClip::create("HammerSwing", 0.5f);
    swing->addPositionKey("Head", 0, Vec3::zero());
    swing->addPositionKey("Head", 0.3f, Vec3(0, -1.0f, 0));
    // Fires on the same key at which the head reaches its lowest point; move the two times
    // together.
    swing->addEvent(0.3f, "Impact");
    // Runs at the end of the 0.5 second clip, after the impact, so the hammer is still there when
    // the strike is handled.
    swing->addEvent(0.5f, "DestroyObject", plat::OpArg(0.0f));
    auto* anim = hammer->addComponent<plat::Animation>();
    anim->setClip(swing);
    anim->setPlayAutomatically(true);
    return hammer;
  });
}
