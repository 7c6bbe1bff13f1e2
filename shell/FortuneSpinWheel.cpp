/*
 * Turns a prize wheel from a random start speed to a stop and pays the slot it stops on. update()
 * calls turn() each frame until land() fixes the slot and marks the prize as owed; ShowReward()
 * then presents it, calls pay() and resets. onDisable() runs the same steps at once when the page
 * closes early. prizeOwed_ links the two paths, so a prize is paid by whichever comes first and
 * not by both.
 */
#include "shell/FortuneSpinWheel.h"

#include <cmath>
#include <cstdio>

#include "framework/GameData.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/RewardData.h"

using plat::Prefs;
using Vantorel::GameData;

namespace Pellow::FortuneSpinWheel {

namespace {
constexpr float kResultDelay = 1.0f;  // stop to result
constexpr float kResultSeconds = 2.0f;
constexpr float kResetDelay = 0.1f;
constexpr float kPulse = 0.2f;
constexpr float kPulseRate = 10;

void show(const plat::Ref<plat::Button>& b, bool on) {
  if (b) b->gameObject().setActive(on);
}
}  // namespace

void FortuneSpinWheel::registerOps(plat::OpTable<FortuneSpinWheel>& t) {
  t.add("StartSpin", &FortuneSpinWheel::StartSpin);
  t.add("StartExtraSpin_withAD", &FortuneSpinWheel::StartExtraSpin_withAD);
  t.add("RewardSpin", &FortuneSpinWheel::RewardSpin);
  t.add("CheckDailySpinStatus", &FortuneSpinWheel::CheckDailySpinStatus);
  t.add("Reset", &FortuneSpinWheel::Reset);
}

std::string FortuneSpinWheel::Today() {
  const plat::LocalDateTime d = plat::WallClock::current().localNow();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

// The icons pass the pointer against the turn, so the slot comes from 360 minus the rotation. For
// 400 degrees, past is 40, under is 320 and 320 / 45 gives slot 7. The second fmod turns the 360
// of an unturned wheel into 0, which is slot 0.
int FortuneSpinWheel::SlotFor(float rotation) {
  const float past = std::fmod(rotation, 360.0f);  // keeps the sign of rotation
  const float under = std::fmod(360.0f - past, 360.0f);
  const int slot = static_cast<int>(under / kSlotDegrees);
  return slot < 0 ? 0 : (slot >= kSlots ? kSlots - 1 : slot);
}

float FortuneSpinWheel::Slowed(float speed, float dt) {
  return speed - dt * (speed > kSlowSpeed ? kFastSlowdown : kSlowSlowdown);
}

// ---- availability -------------------------------------------------------------------------------

void FortuneSpinWheel::onEnable() { CheckDailySpinStatus(); }

void FortuneSpinWheel::CheckDailySpinStatus() {
  // Either condition is enough: a stored date other than today gives the free spin whatever the
  // number of extra spins.
  const bool available = Prefs::getString(kLastSpinDateKey, "") != Today() || GameData::Spin() > 0;
  m_HasUsedDailySpin = !available;
  showButtons();
}

void FortuneSpinWheel::showButtons() {
  show(m_SpinButton, !m_HasUsedDailySpin);
  show(m_NewSpinButton, m_HasUsedDailySpin);
}

void FortuneSpinWheel::StartExtraSpin_withAD() {
  if (!AdController::instance) return;
  plat::Ref<FortuneSpinWheel> self(this);
  AdController::instance->ShowRewardAd([self] {
    if (self) self->RewardSpin();
    else GameData::SetSpin(GameData::Spin() + 1);  // the page is gone: the spin is kept for later
  });
}

void FortuneSpinWheel::RewardSpin() {
  GameData::SetSpin(GameData::Spin() + 1);
  // Runs after the count has been raised, so the new spin is seen and the spin button comes back.
  CheckDailySpinStatus();
  Prefs::save();
}

// ---- spinning -----------------------------------------------------------------------------------

void FortuneSpinWheel::start() {
  m_IsSpinning = false;
  m_Rotation = 0;
  m_RewardNumber = -1;
  for (size_t i = 0; i < m_RewardData.size(); ++i) {
    const RewardData* r = m_RewardData[i].get();
    if (!r) continue;
    // The picture and label lists may be shorter than the prize list; prizes beyond their ends are
    // simply not drawn.
    if (i < m_RewardPictures.size() && m_RewardPictures[i]) m_RewardPictures[i]->setSprite(r->m_Icon);
    if (i >= m_RewardCounts.size() || !m_RewardCounts[i]) continue;
    m_RewardCounts[i]->gameObject().setActive(r->m_Count > 0);
    if (r->m_Count > 0) m_RewardCounts[i]->setText("+" + std::to_string(r->m_Count));
  }
}

void FortuneSpinWheel::StartSpin() {
  // The three tests cover successive phases: turning, stopped but unpaid, and the result still on
  // show after payment.
  if (m_IsSpinning || prizeOwed_ || result_.running()) return;  // a spin and its result run to their end
  // Availability is worked out again at the press, since the date may have changed while the page
  // stayed open.
  CheckDailySpinStatus();
  if (m_HasUsedDailySpin) return;
  const std::string today = Today();
  Prefs::batch([&] {
    // The old date must be read before today's is written, or the free spin would cost an extra
    // one too. With 2 extra spins on a new date, the first spin leaves 2 and the next leaves 1.
    if (Prefs::getString(kLastSpinDateKey, "") == today) GameData::SetSpin(GameData::Spin() - 1);  // an extra spin
    Prefs::setString(kLastSpinDateKey, today);
  });
  beginSpin();
}

void FortuneSpinWheel::beginSpin() {
  m_SpinSpeed = plat::Random::range(kMinStartSpeed, kMaxStartSpeed);
  m_RewardNumber = -1;
  m_IsSpinning = true;
  m_HasUsedDailySpin = true;
  showButtons();
}

void FortuneSpinWheel::update() {
  if (m_IsSpinning) {
    if (m_RewardPanel) m_RewardPanel->setActive(false);
    turn(plat::Time::deltaTime());
    // Reached in the one frame in which turn() stopped the wheel, so a single result routine
    // starts per spin.
    if (!m_IsSpinning) result_ = startRoutine(ShowReward(kResultDelay));
    return;
  }
  if (m_RewardNumber < 0 || m_RewardNumber >= static_cast<int>(m_RewardPictures.size())) return;
  if (const auto& pic = m_RewardPictures[static_cast<size_t>(m_RewardNumber)]) {
    // The won picture swings between 0.8 and 1.2 of its size until Reset() clears the slot number.
    const float s = 1 + kPulse * std::sin(kPulseRate * plat::Time::time());
    pic->transform().setLocalScale(plat::Vec3(s, s, s));
  }
}

// One step of the motion, shared by update() and the fast finish in onDisable(), so both follow
// the same slowdown.
void FortuneSpinWheel::turn(float dt) {
  m_SpinSpeed = Slowed(m_SpinSpeed, dt);
  m_Rotation += dt * kDegreesPerSpeed * m_SpinSpeed;
  // Negative because the wheel turns clockwise while m_Rotation grows.
  if (m_CircleBase) m_CircleBase->transform().setLocalEulerAngles(plat::Vec3(0, 0, -m_Rotation));
  for (const auto& pic : m_RewardPictures)
    if (pic) pic->transform().setRotation(plat::Quat::identity());  // the icons stay upright
  if (m_SpinSpeed <= 0) land();
}

void FortuneSpinWheel::land() {
  m_SpinSpeed = 0;
  m_IsSpinning = false;
  m_RewardNumber = SlotFor(m_Rotation);
  prizeOwed_ = true;
}

plat::Routine FortuneSpinWheel::ShowReward(float delay) {
  co_await plat::wait(delay);
  // A slot number of -1 becomes a huge size_t and fails the range test like any slot without a
  // prize.
  const size_t slot = static_cast<size_t>(m_RewardNumber);
  const RewardData* prize = slot < m_RewardData.size() ? m_RewardData[slot].get() : nullptr;
  if (prize && prize->m_Type != RewardData::kNothing) {
    if (m_RewardPanel) m_RewardPanel->setActive(true);
    if (m_RewardFinalText) m_RewardFinalText->setText(std::to_string(prize->m_Count));
    if (m_RewardFinalImage) m_RewardFinalImage->setSprite(prize->m_Icon);
    // Paid before the wait, so closing the page while the panel is up finds nothing owed.
    pay();
    co_await plat::wait(kResultSeconds);
  } else {
    prizeOwed_ = false;
  }
  co_await plat::wait(kResetDelay);
  Reset();
}

void FortuneSpinWheel::pay() {
  if (!prizeOwed_) return;
  // Cleared before anything is given, so a second call for the same spin returns at once.
  prizeOwed_ = false;
  const size_t slot = static_cast<size_t>(m_RewardNumber);
  if (slot >= m_RewardData.size() || !m_RewardData[slot]) {
    plat::Log::error("FortuneSpinWheel: no prize in slot ", m_RewardNumber);
    return;
  }
  if (m_RewardData[slot]->m_Type == RewardData::kNothing) return;
  m_RewardData[slot]->GiveReward();
}

void FortuneSpinWheel::onDisable() {
  // The page closed with a spin under way: it ends where it would have stopped, and pays.
  for (int guard = 0; m_IsSpinning && guard < 100000; ++guard) turn(kFinishStep);
  // Catches a spin that used up the step limit: it lands at the rotation reached. A normal spin of
  // under 10 s needs about 600 steps of 1/60 s.
  if (m_IsSpinning) land();
  // A wheel at rest has no won slot and no debt, so there is nothing to finish.
  if (m_RewardNumber < 0 && !prizeOwed_) return;
  // Stopped first, so the routine cannot go on to show or reset a result that is settled here.
  // pay() does nothing if the routine had already paid.
  stopRoutine(result_);
  pay();
  Reset();
}

void FortuneSpinWheel::Reset() {
  m_Rotation = 0;
  if (m_CircleBase) m_CircleBase->transform().setLocalRotation(plat::Quat::identity());
  m_IsSpinning = false;
  m_RewardNumber = -1;
  for (const auto& pic : m_RewardPictures) {
    if (!pic) continue;
    pic->transform().setLocalRotation(plat::Quat::identity());
    // Undoes the pulse, which may have stopped at any size.
    pic->transform().setLocalScale(plat::Vec3(1, 1, 1));
  }
  showButtons();
  if (m_RewardPanel) m_RewardPanel->setActive(false);
}

}  // namespace Pellow::FortuneSpinWheel
