/*
 * Shuffles colours during play and builds the level's containers and screws while editing. Both
 * animated shuffles pass canStartShuffle and share run_, which holds the colours recorded at the
 * start; they flash random looks, give leavers their own colour back every frame, and at the end
 * permute the recorded colours among those that stayed. The builder side starts from the flags
 * read in onValidate: containers come first, because the screws are counted and coloured from the
 * holes of the containers under containerHolder. A slot number means the same child in a block's
 * transform, its screws flags and its stackColorsListOfScrews.
 */
#include "jam/LevelManagerUnvuvudUze.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "framework/ColorManager.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "jam/CubeWithScrews.h"
#include "jam/ScrewForJam.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using StackColor = Vantorel::StackColors::StackColor;

namespace {

// Bounds the redraws, since a list such as Blue, Blue has no valid order and would loop forever.
constexpr int kColourListTries = 20;

const char* colourName(StackColor c) {
  switch (c) {
    case StackColor::Blue: return "Blue";
    case StackColor::Red: return "Red";
    case StackColor::Yellow: return "Yellow";
    case StackColor::Green: return "Green";
    case StackColor::Orange: return "Orange";
    case StackColor::Purple: return "Purple";
  }
  // Reached by a value outside the six cases, such as an index cast from a larger palette.
  return "Colour";
}

// An index without a name is printed as its number, so the log line still shows it.
std::string colourLabel(int c) {
  return c >= 0 && c < LevelManagerUnvuvudUze::kColourNames ? colourName(static_cast<StackColor>(c))
                                                           : std::to_string(c);
}

// A copy ordered by one fresh random number per entry (ties keep their order).
template <class T>
std::vector<T> randomOrder(const std::vector<T>& in) {
  // The keys are drawn before the sort; a comparison that drew new numbers on each call would give
  // contradictory answers and break the sort.
  std::vector<float> keys(in.size());
  for (float& k : keys) k = plat::Random::value();
  // Indices are sorted instead of the entries: keys 0.7, 0.1, 0.4 give the order 1, 2, 0, so A, B,
  // C comes out as B, C, A.
  std::vector<size_t> idx(in.size());
  std::iota(idx.begin(), idx.end(), size_t{0});
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<T> out;
  out.reserve(in.size());
  for (size_t i : idx) out.push_back(in[i]);
  return out;
}

// The child of the block whose subtree holds the object, or null when it is not below the block.
template <class T>
T* childOfBlockHolding(const CubeWithScrews& block, T* t) {
  while (t && t->parent() != &block.transform()) t = t->parent();
  // The climb stops at a direct child of the block or runs past the root to null; the block's own
  // transform also ends in null.
  return t;
}

// Shows a container in a colour without changing its palette index: a flash is only a look.
void paintAs(ContainerHolesHolder& c, StackColor shown) {
  // The field is borrowed for one repaint. Because it is put back, a later ColorizeManually is
  // enough to bring back the container's own look.
  const StackColor own = c.stackColor;
  c.stackColor = shown;
  c.ColorizeManually();
  c.stackColor = own;
}

// The box is given by half extents. A screw with several colliders appears several times, so a
// caller that wants screws must remove duplicates.
std::vector<plat::Collider*> screwCollidersIn(const plat::Vec3& centre, const plat::Vec3& halfExtents,
                                              const plat::Quat& rotation) {
  std::vector<plat::Collider*> out;
  for (plat::Collider* c : plat::Physics::overlapBox(centre, halfExtents, rotation))
    if (c && c->gameObject().getComponent<ScrewForJam>()) out.push_back(c);
  return out;
}

}  // namespace

void LevelManagerUnvuvudUze::registerOps(plat::OpTable<LevelManagerUnvuvudUze>& t) {
  // The two shuffles return bool and the lambda drops it, so a refusal started by name shows only
  // in the log.
  t.addRaw("ShuffelScrew", [](LevelManagerUnvuvudUze& m, const plat::OpArg&) { m.ShuffelScrew(); });
  t.addRaw("ShufflePowerHubColors", [](LevelManagerUnvuvudUze& m, const plat::OpArg&) { m.ShufflePowerHubColors(); });
  t.add("ShuffleStackColorsList", &LevelManagerUnvuvudUze::ShuffleStackColorsList);
  t.add("UpdateContainersFromSaved", &LevelManagerUnvuvudUze::UpdateContainersFromSaved);
  t.add("ChangeScrewClrs", &LevelManagerUnvuvudUze::ChangeScrewClrs);
  t.add("ShuffelColors", &LevelManagerUnvuvudUze::ShuffelColors);
  t.add("UpdateStackColorsList", &LevelManagerUnvuvudUze::UpdateStackColorsList);
  t.add("UpdateContainers", &LevelManagerUnvuvudUze::UpdateContainers);
  t.add("SaveCurrentSetup", &LevelManagerUnvuvudUze::SaveCurrentSetup);
  t.add("SpawnScrews", &LevelManagerUnvuvudUze::SpawnScrews);
  t.add("UpdateScrews", &LevelManagerUnvuvudUze::UpdateScrews);
  t.add("CheckOverlapingScrews", &LevelManagerUnvuvudUze::CheckOverlapingScrews);
}

// ---- set-up ------------------------------------------------------------------

void LevelManagerUnvuvudUze::awake() {
  // Set before the play check, so the instance is known while editing too.
  instance = this;
  if (!plat::Application::isPlaying()) return;  // while editing the component is the builder
  if (!savedSetup.empty()) {
    ShuffleStackColorsList();
    UpdateContainersFromSaved();
  }
  if (ContainersManager* cm = ContainersManager::instance.get()) cm->LoadeContainerData();
}

void LevelManagerUnvuvudUze::ShuffleStackColorsList() {
  if (stackColorsList.size() < 2) return;
  // Each try is a whole new order. Blue, Blue, Red passes only as Blue, Red, Blue, one order in
  // three, so 20 tries nearly always find it. The list is replaced only on success; otherwise it
  // keeps its old order.
  for (int attempt = 0; attempt < kColourListTries; ++attempt) {
    std::vector<StackColor> candidate = randomOrder(stackColorsList);
    if (std::adjacent_find(candidate.begin(), candidate.end()) == candidate.end()) {
      stackColorsList = std::move(candidate);
      return;
    }
  }
  plat::Log::warning("Couldn't shuffle stackColorsList without adjacent duplicates.");
}

void LevelManagerUnvuvudUze::UpdateContainersFromSaved() {
  // Each container is repainted from its own stackColor.
  for (ContainerHolesHolder* c : containersUnderHolder()) c->ColorizeManually();
}

std::vector<ScrewForJam*> LevelManagerUnvuvudUze::CurrentScrews() const {
  std::vector<ScrewForJam*> out;
  if (!bigCubesHolder) return out;
  for (CubeWithScrews* block : bigCubesHolder->gameObject().getComponentsInChildren<CubeWithScrews>()) {
    const plat::Transform& bt = block->transform();
    // Flag i belongs to child i. The smaller length bounds the loop, so five flags over four
    // children look at four slots.
    const size_t n = std::min(block->screws.size(), bt.childCount());
    for (size_t i = 0; i < n; ++i) {
      if (!block->screws[i]) continue;
      if (auto* s = bt.children()[i]->gameObject().getComponentInChildren<ScrewForJam>(true)) out.push_back(s);
    }
  }
  return out;
}

std::vector<CubeWithScrews*> LevelManagerUnvuvudUze::blocks() const {
  if (!bigCubesHolder) return {};
  return bigCubesHolder->gameObject().getComponentsInChildren<CubeWithScrews>();
}

std::vector<ContainerHolesHolder*> LevelManagerUnvuvudUze::containersUnderHolder() const {
  std::vector<ContainerHolesHolder*> out;
  if (!containerHolder) return out;
  // Direct children only, in sibling order, so the result follows the order of the queue.
  for (plat::Transform* child : containerHolder->children())
    if (auto* c = child->gameObject().getComponent<ContainerHolesHolder>()) out.push_back(c);
  return out;
}

// ---- shuffles ------------------------------------------------------------------

bool LevelManagerUnvuvudUze::canStartShuffle(const char* what) const {
  // One flag serves both kinds of shuffle, because both use run_: a running screw shuffle also
  // refuses a container shuffle.
  if (run_.active) {
    plat::Log::warning("LevelManagerUnvuvudUze: a shuffle is already running; the ", what, " is refused");
    return false;
  }
  // Tested before the caller sets run_.active. That flag is cleared at the end of a routine or by
  // restoreAll, so a routine that never ran would leave it on and block later shuffles.
  if (!gameObject().activeInHierarchy() || !isEnabled()) {
    plat::Log::error("LevelManagerUnvuvudUze '", name(), "': inactive; the ", what, " cannot run");
    return false;
  }
  return true;
}

bool LevelManagerUnvuvudUze::stillOnModel(const ScrewForJam& s) const {
  // A screw that a tap has given a hole keeps the colour it was reserved by, from the tap on.
  if (!s.gameObject().activeInHierarchy() || s.reservedHole || s.isAnimating || s.alreadyUnscrewed ||
      s.isUnscrewNon || s.isUnscrew)
    return false;
  CubeWithScrews* block = s.getComponentInParent<CubeWithScrews>();
  if (!block) return false;
  // The slot is the sibling index of the block's direct child above the screw, so reordering a
  // block's children would detach screws from their flags and colours.
  const plat::Transform* child = childOfBlockHolding(*block, &s.transform());
  if (!child) return false;
  const size_t i = static_cast<size_t>(child->siblingIndex());
  return i < block->screws.size() && block->screws[i];
}

bool LevelManagerUnvuvudUze::stillWaiting(const ContainerHolesHolder& c) const {
  if (!containerHolder || c.transform().parent() != containerHolder.get() || c.isReach || c.isProcessed) return false;
  // One reserved or filled hole already ties the container to its colour; changing it then would
  // leave screws of the old colour in it.
  if (c.ReservedHoleCount() > 0 || !c.screwsAddedToThisContainer.empty() || !c.fullyInsertedScrews.empty())
    return false;
  // Being under the holder is not enough: a container listed as moved is out as well. Without a
  // manager this test is skipped.
  if (ContainersManager* cm = ContainersManager::instance.get())
    for (const auto& moved : cm->movedContainers)
      if (moved.get() == &c) return false;
  return true;
}

void LevelManagerUnvuvudUze::restoreLeavers() {
  // Leaving is one-way: once restored is set, the entry takes no further flash and no part in the
  // final deal, even if its screw would pass the test again.
  for (ScrewEntry& e : run_.screws) {
    if (e.restored || !e.screw || stillOnModel(*e.screw)) continue;
    e.restored = true;
    if (e.screw->colorMgr) e.screw->colorMgr->ChangeColor(e.colour);
  }
  for (ContainerEntry& e : run_.containers) {
    if (e.restored || !e.container || stillWaiting(*e.container)) continue;
    e.restored = true;
    // No recorded colour is needed here, since the flashes leave stackColor as it was; a screw is
    // given its recorded index instead.
    e.container->ColorizeManually();
  }
}

void LevelManagerUnvuvudUze::restoreAll() {
  // Goes over the entries already restored too, which only paints their own colour again. During
  // the opening wait of the container shuffle both lists are empty and only the flag is cleared.
  for (ScrewEntry& e : run_.screws)
    if (e.screw && e.screw->colorMgr) e.screw->colorMgr->ChangeColor(e.colour);
  for (ContainerEntry& e : run_.containers)
    if (e.container) e.container->ColorizeManually();
  run_.screws.clear();
  run_.containers.clear();
  run_.active = false;
}

void LevelManagerUnvuvudUze::onDisable() {
  // Outside a shuffle there is nothing to put back. Within one, clearing the run here also lets a
  // later shuffle start.
  if (!run_.active) return;
  plat::Log::warning("LevelManagerUnvuvudUze: the shuffle was interrupted; every colour is put back");
  restoreAll();
}

plat::Routine LevelManagerUnvuvudUze::flashWait(float seconds) {
  float waited = 0;
  // Waits frame by frame instead of in one piece, so an object that leaves in mid-flash gets its
  // colour back on the next frame. With 0.04 s frames a wait of 0.1 s takes three frames; a wait
  // of 0 returns at once, without looking for leavers.
  while (waited < seconds) {
    co_await plat::nextFrame();
    waited += plat::Time::deltaTime();
    restoreLeavers();
  }
}

void LevelManagerUnvuvudUze::logScrewColours(const char* when, const std::vector<ScrewEntry>& entries) const {
  // The map keeps the colours in index order, so the lines before and after a shuffle can be
  // compared entry by entry.
  std::map<int, int> counts;
  for (const ScrewEntry& e : entries)
    if (e.screw && e.screw->colorMgr) ++counts[e.screw->colorMgr->GetColorIndex()];
  std::ostringstream line;
  line << "Screw colours " << when << " the shuffle:";
  for (const auto& [colour, n] : counts) line << ' ' << colourLabel(colour) << '=' << n;
  plat::Log::info(line.str());
}

// True means that the routine was started, not that the colours are dealt; a refusal changes
// nothing.
bool LevelManagerUnvuvudUze::ShuffelScrew() {
  if (!canStartShuffle("screw shuffle")) return false;
  // Set before the start: if it were set afterwards, a routine that ended at once would leave the
  // flag on for good.
  run_.active = true;
  startRoutine(ShuffleAnimation());
  return true;
}

plat::Routine LevelManagerUnvuvudUze::ShuffleAnimation() {
  run_.screws.clear();
  run_.containers.clear();
  for (ScrewForJam* s : CurrentScrews()) {
    if (!stillOnModel(*s)) continue;
    if (!s->colorMgr || !s->colorMgr->stackColors || s->colorMgr->stackColors->colors.empty()) {
      plat::Log::error("LevelManagerUnvuvudUze: screw '", s->name(), "' has no palette; it is left out");
      continue;
    }
    // This index is the reference for the whole run: restoring and dealing both use it, never the
    // colour a flash happens to show.
    run_.screws.push_back({plat::Ref<ScrewForJam>(s), s->colorMgr->GetColorIndex(), false});
  }
  logScrewColours("before", run_.screws);

  for (int flash = 0; flash < kShuffleFlashes; ++flash) {
    for (ScrewEntry& e : run_.screws) {
      if (e.restored || !e.screw) continue;
      Vantorel::ColorManager* cm = e.screw->colorMgr.get();
      if (!cm || !cm->stackColors) continue;
      // Only the look changes: the saved index and the colour taps reserve by stay the screw's own.
      cm->ChangeColor(plat::Random::range(0, static_cast<int>(cm->stackColors->colors.size())));
      cm->SaveColorByIndex(e.colour);
    }
    co_await flashWait(kShuffleFlashDelay);
  }

  // The colours of the screws still on the model are permuted among them; a screw that was
  // tapped meanwhile keeps its own colour, so the set of colours the holes expect is unchanged.
  restoreLeavers();
  // No co_await follows, so no frame passes between choosing who stays and painting them. The
  // pointers lead into run_.screws, which must not grow or be cleared until the last loop is done.
  std::vector<ScrewEntry*> staying;
  for (ScrewEntry& e : run_.screws)
    if (!e.restored && e.screw) staying.push_back(&e);
  std::vector<int> colours;
  for (const ScrewEntry* e : staying) colours.push_back(e->colour);
  const int n = static_cast<int>(colours.size());
  // Each position swaps with a random one from itself to the end. Red, Blue, Green with draws 2,
  // 1, 2 becomes Green, Blue, Red. Swapping only moves entries, so the number of screws per colour
  // stays the same.
  for (int i = 0; i < n; ++i) std::swap(colours[static_cast<size_t>(i)],
                                        colours[static_cast<size_t>(plat::Random::range(i, n))]);
  for (size_t i = 0; i < staying.size(); ++i) {
    ScrewForJam& s = *staying[i]->screw;
    s.ColorizeBasedOnStackColor(colours[i]);
    // The block's own colour list is kept in step, so that it agrees with the colour the screw now
    // has.
    if (CubeWithScrews* block = s.getComponentInParent<CubeWithScrews>()) {
      plat::Transform* child = childOfBlockHolding(*block, &s.transform());
      // Without a child the index is set to the list's size, which fails the next check, so
      // nothing is written.
      const size_t idx = child ? static_cast<size_t>(child->siblingIndex()) : block->stackColorsListOfScrews.size();
      if (idx < block->stackColorsListOfScrews.size())
        block->stackColorsListOfScrews[idx] = static_cast<StackColor>(colours[i]);
    }
  }
  // A second pass, so that every screw and block list already holds its new colour when the first
  // update runs.
  for (ScrewEntry* e : staying) e->screw->UpdateColor();
  logScrewColours("after", run_.screws);
  run_.screws.clear();
  run_.active = false;
}

bool LevelManagerUnvuvudUze::ShufflePowerHubColors() {
  return AnimateShufflePowerHubColors(kShuffleFlashDelay, kShuffleFlashes);
}

bool LevelManagerUnvuvudUze::AnimateShufflePowerHubColors(float flashDelay, int flashCount) {
  if (!canStartShuffle("container shuffle")) return false;
  // Tested before run_.active is set, so a level without mixed containers is left with no run to
  // end.
  if (!useMixedContainers || !containerHolder) {
    plat::Log::info("LevelManagerUnvuvudUze: no mixed containers in this level; nothing to shuffle");
    return false;
  }
  // A count of 0 means no flashes: the colours are dealt straight after the opening wait.
  if (flashDelay < 0 || flashCount < 0) {
    plat::Log::error("LevelManagerUnvuvudUze: flash delay ", flashDelay, " and count ", flashCount,
                     " must not be negative; zero is used");
    flashDelay = std::max(0.0f, flashDelay);
    flashCount = std::max(0, flashCount);
  }
  run_.active = true;
  startRoutine(AnimateShuffleRoutine(flashDelay, flashCount));
  return true;
}

plat::Routine LevelManagerUnvuvudUze::AnimateShuffleRoutine(float flashDelay, int flashCount) {
  run_.screws.clear();
  run_.containers.clear();
  // The wait comes before the containers are recorded, so one that starts to fill during it never
  // enters the run.
  co_await plat::wait(kColourRushShuffleWait);

  for (ContainerHolesHolder* c : containersUnderHolder())
    if (stillWaiting(*c)) run_.containers.push_back({plat::Ref<ContainerHolesHolder>(c), c->stackColor, false});

  for (int flash = 0; flash < flashCount; ++flash) {
    for (ContainerEntry& e : run_.containers) {
      if (e.restored || !e.container) continue;
      const int paletteSize = e.container->stackColorsAsset
                                  ? static_cast<int>(e.container->stackColorsAsset->colors.size()) : 0;
      // The shown index must fit both the palette and the named colours: no palette or an empty
      // one gives 0, and a palette larger than kColourNames is cut to that count.
      const int shown = plat::Random::range(0, std::min(kColourNames, std::max(1, paletteSize)));
      paintAs(*e.container, static_cast<StackColor>(shown));
    }
    co_await flashWait(flashDelay);
  }

  // Per size, the colours of the containers still waiting are dealt out again among them.
  restoreLeavers();
  // Colours move only between containers of equal size, because the screws match the number of
  // holes per colour. If a Red container with 4 holes traded with a Blue one with 8, the level
  // would need 8 red screws instead of 4.
  std::map<int, std::vector<ContainerEntry*>> bySize;
  for (ContainerEntry& e : run_.containers)
    if (!e.restored && e.container) bySize[e.container->defaultVisibleHoleCount].push_back(&e);
  for (auto& [size, group] : bySize) {
    std::vector<StackColor> colours;
    for (const ContainerEntry* e : group) colours.push_back(e->colour);
    colours = randomOrder(colours);
    for (size_t i = 0; i < group.size(); ++i) {
      // Unlike in a flash, the colour is now really stored. A container alone in its size gets its
      // own colour back, and the repaint removes the last flash.
      group[i]->container->stackColor = colours[i];
      group[i]->container->ColorizeManually();
    }
  }
  plat::Log::info("✨ Power hub animated shuffle finished!");
  // The groups point into this list, so it is cleared only after the last of them has been dealt.
  run_.containers.clear();
  run_.active = false;
}

// ---- kept operations without a caller -------------------------------------------

void LevelManagerUnvuvudUze::ChangeScrewClrs() {
  // Deals the colours of the filled slots out again over all blocks at once, without flashes:
  // collect, permute, write into the block lists, then let the blocks and screws update.
  const bool playing = plat::Application::isPlaying();
  struct Spot {
    CubeWithScrews* block;
    size_t index;
  };
  std::vector<Spot> spots;
  std::vector<StackColor> colours;
  for (CubeWithScrews* block : blocks()) {
    // Flags, children and colours can differ in length; only slots present in all three take part.
    const size_t n = std::min({block->screws.size(), block->transform().childCount(),
                               block->stackColorsListOfScrews.size()});
    for (size_t i = 0; i < n; ++i) {
      if (!block->screws[i]) continue;
      auto* s = block->transform().child(i)->gameObject().getComponentInChildren<ScrewForJam>(true);
      if (playing && s && !stillOnModel(*s)) continue;  // a reserved screw keeps its colour
      // Slot and colour are pushed together, so both lists have the same length and colours[k] can
      // go to spots[k] after the permutation.
      spots.push_back({block, i});
      colours.push_back(block->stackColorsListOfScrews[i]);
    }
  }
  colours = randomOrder(colours);
  // Rebuilt from the slots dealt here; ShuffelColors later works on this same list.
  activeScrews.clear();
  for (size_t k = 0; k < spots.size(); ++k) {
    spots[k].block->stackColorsListOfScrews[spots[k].index] = colours[k];
    if (auto* s = spots[k].block->transform().child(spots[k].index)->gameObject().getComponentInChildren<ScrewForJam>(true))
      activeScrews.emplace_back(s);
  }
  // A block with several dealt slots is listed once, so it updates once, after all its colours are
  // written.
  std::vector<CubeWithScrews*> touched;
  for (const Spot& s : spots)
    if (std::find(touched.begin(), touched.end(), s.block) == touched.end()) touched.push_back(s.block);
  for (CubeWithScrews* b : touched) b->UpdateScrews();
  // Checked again because the blocks have updated since the references were taken.
  for (const auto& s : activeScrews)
    if (s) s->UpdateColor();
}

void LevelManagerUnvuvudUze::ShuffelColors() {
  if (Vantorel::LevelManager* lm = Vantorel::LevelManager::instance.get())
    lm->orangerScrew = lm->purpleScrew = lm->blueScrew = lm->redScrew = lm->yellowscrew = lm->greenScrew = 0;
  if (!stackColor || stackColor->colors.empty()) {
    plat::Log::error("LevelManagerUnvuvudUze: ShuffelColors needs the palette (stackColor)");
    return;
  }
  const int paletteSize = static_cast<int>(stackColor->colors.size());
  for (const auto& s : activeScrews) {
    if (!s) continue;
    if (CubeWithScrews* block = s->getComponentInParent<CubeWithScrews>()) {
      const int colour = block->GetColor(colorIndex);  // logs a missing entry
      // With a negative answer the screw keeps its colour, but it still counts towards the group
      // of three below.
      if (colour >= 0) s->ColorizeBasedOnStackColor(colour);
    }
    s->UpdateColor();
    // Three screws in a row share one index. Starting from 0 with six colours, screws 1 to 3 use
    // index 0, screws 4 to 6 use 1, and screw 19 is back at 0. Neither counter is reset here, so
    // the next call goes on where this one stopped.
    if (++colorCounter >= 3) {
      colorCounter = 0;
      colorIndex = (colorIndex + 1) % paletteSize;
    }
  }
}

StackColor LevelManagerUnvuvudUze::GetRandomAvailableColor(const std::map<StackColor, int>& counts) {
  std::vector<StackColor> available;
  // The count decides only whether a colour takes part, not how likely it is: Red 5 and Blue 1 are
  // each drawn half the time. With none left the answer is Blue, which looks the same as a drawn
  // Blue.
  for (const auto& [colour, n] : counts)
    if (n > 0) available.push_back(colour);
  if (available.empty()) return StackColor::Blue;
  return available[static_cast<size_t>(plat::Random::range(0, static_cast<int>(available.size())))];
}

plat::GameObject* LevelManagerUnvuvudUze::GetPrefabBySize(int holes) const {
  plat::GameObject* sized = nullptr;
  if (holes == 8) sized = container8HolesPrefab.get();
  else if (holes == 6) sized = container6HolesPrefab.get();
  else if (holes == 4) sized = container4HolesPrefab.get();
  // Any other size, or a size whose template is not set, falls back to the general template. That
  // may be null too, so the result must be tested.
  return sized ? sized : containerPrefab.get();
}

// ---- level builder ---------------------------------------------------------------

bool LevelManagerUnvuvudUze::editing(const char* op) const {
  // Guards the operations that edit the level. ShuffleStackColorsList goes without this guard
  // because awake needs it during play.
  if (!plat::Application::isPlaying()) return true;
  plat::Log::warning("LevelManagerUnvuvudUze: ", op, " edits the level and runs only while editing");
  return false;
}

void LevelManagerUnvuvudUze::onValidate() {
  if (plat::Application::isPlaying()) return;
  if (updateContainers) {
    // The flag works as a button: it is cleared before the work, so another validation during the
    // work finds it off.
    updateContainers = false;
    // In mixed mode the list pairs with holeTypes by index, so shuffling it would give the colours
    // to other sizes.
    if (!useMixedContainers) {
      UpdateStackColorsList();
      ShuffleStackColorsList();
    }
    UpdateContainers();
    SaveCurrentSetup();
  }
  if (updateScrews) {
    updateScrews = false;
    // The order matters: SpawnScrews only sets flags and colours, UpdateScrews hands them to the
    // blocks, and the overlap check then looks for the colliders of the screws.
    SpawnScrews();
    UpdateScrews();
    if (checkOverlappingScrewsAfterSpawn) CheckOverlapingScrews();
  }
}

void LevelManagerUnvuvudUze::UpdateStackColorsList() {
  if (!editing("UpdateStackColorsList")) return;
  if (containerCount < 0) {
    plat::Log::error("LevelManagerUnvuvudUze: containerCount ", containerCount, " is negative; 0 is used");
    containerCount = 0;
  }
  // Colours already chosen stay: going from 3 to 5 adds two Blue at the end, going back to 3 cuts
  // them off.
  stackColorsList.resize(static_cast<size_t>(containerCount), StackColor::Blue);
}

void LevelManagerUnvuvudUze::UpdateContainers() {
  if (!editing("UpdateContainers")) return;
  if (!containerHolder) {
    plat::Log::warning("LevelManagerUnvuvudUze: no containerHolder; no containers are made");
    return;
  }
  plat::Runtime& rt = gameObject().runtime();
  plat::Transform& holder = *containerHolder;

  // Equal containers: those present are reused, missing ones are added at the end and surplus ones
  // are removed from the end, so the front of the queue keeps its objects.
  if (!useMixedContainers) {
    const size_t count = static_cast<size_t>(std::max(0, containerCount));
    if (containerPrefab) {
      while (holder.childCount() < count) {
        plat::GameObject* c = rt.instantiate(*containerPrefab, &holder, false);
        // The new container is already counted here, so the first one is called Container_1.
        c->setName("Container_" + std::to_string(holder.childCount()));
      }
    } else if (holder.childCount() < count) {
      plat::Log::warning("LevelManagerUnvuvudUze: no container template; only ", holder.childCount(),
                         " of ", count, " containers exist");
    }
    while (holder.childCount() > count) rt.destroyImmediate(&holder.children().back()->gameObject());
    for (size_t i = 0; i < count && i < holder.childCount(); ++i) {
      auto* c = holder.children()[i]->gameObject().getComponent<ContainerHolesHolder>();
      if (!c) {
        plat::Log::warning("LevelManagerUnvuvudUze: '", holder.children()[i]->name(), "' is not a container");
        continue;
      }
      // A container beyond the end of the colour list keeps the colour it has.
      if (i >= stackColorsList.size()) {
        plat::Log::error("LevelManagerUnvuvudUze: no colour for container ", i, " (", stackColorsList.size(),
                         " colours)");
        continue;
      }
      c->stackColor = stackColorsList[i];
      c->ColorizeManually();
    }
    return;
  }

  // Swaps each container for a new copy of its template and carries over place, scale, name,
  // colour and hole count.
  if (canReplace) {
    const std::vector<plat::Transform*> old = holder.children();  // snapshot: the loop edits the children
    for (size_t k = old.size(); k-- > 0;) {
      plat::Transform* oldT = old[k];
      auto* oldC = oldT->gameObject().getComponent<ContainerHolesHolder>();
      if (!oldC) continue;
      plat::GameObject* tmpl = GetPrefabBySize(oldC->defaultVisibleHoleCount);
      if (!tmpl) {
        plat::Log::warning("LevelManagerUnvuvudUze: no template for ", oldC->defaultVisibleHoleCount,
                           " holes; '", oldT->name(), "' is kept");
        continue;
      }
      // Read before the copy joins the holder. Replacing index 2 of 5, the copy starts last and
      // moves to 2, the old one slides to 3 and is destroyed, and the others end where they were.
      const int index = oldT->siblingIndex();
      plat::GameObject* fresh = rt.instantiate(*tmpl, oldT->position(), oldT->rotation(), &holder);
      fresh->transform().setLocalScale(oldT->localScale());
      fresh->setName(oldT->name());
      fresh->transform().setSiblingIndex(index);  // the queue keeps its order
      if (auto* c = fresh->getComponent<ContainerHolesHolder>()) {
        c->stackColor = oldC->stackColor;
        // Copied too, because the fallback template may have a different number of holes.
        c->defaultVisibleHoleCount = oldC->defaultVisibleHoleCount;
        c->ColorizeManually();
      }
      // SaveCurrentSetup passes over names that contain this suffix.
      oldT->gameObject().setName(oldT->name() + "old");
      rt.destroyImmediate(&oldT->gameObject());
    }
    return;
  }

  // New containers go behind those already under the holder; nothing is reused or removed in this
  // branch.
  for (size_t i = 0; i < stackColorsList.size(); ++i) {
    if (i >= holeTypes.size()) {
      plat::Log::error("LevelManagerUnvuvudUze: no size for container ", i, " (", holeTypes.size(),
                       " sizes); it is not made");
      continue;
    }
    const int size = holeTypes[i];
    plat::GameObject* tmpl = GetPrefabBySize(size);
    if (!tmpl) {
      plat::Log::warning("LevelManagerUnvuvudUze: no template for ", size, " holes; container ", i, " is not made");
      continue;
    }
    plat::GameObject* c = rt.instantiate(*tmpl, &holder, false);
    // A Blue container with 6 holes is called Container_Blue_6H.
    c->setName(std::string("Container_") + colourName(stackColorsList[i]) + "_" + std::to_string(size) + "H");
    if (auto* row = c->getComponent<ContainerHolesHolder>()) {
      row->stackColor = stackColorsList[i];
      row->defaultVisibleHoleCount = size;
      row->ColorizeManually();
    }
  }
}

void LevelManagerUnvuvudUze::SaveCurrentSetup() {
  // Rebuilt from the containers under the holder, not from the colour list, so one that was not
  // made is not recorded either.
  savedSetup.clear();
  for (ContainerHolesHolder* c : containersUnderHolder()) {
    if (c->gameObject().name().find("old") != std::string::npos) continue;
    savedSetup.push_back({c->stackColor, c->defaultVisibleHoleCount});
  }
}

void LevelManagerUnvuvudUze::SpawnScrews() {
  if (!editing("SpawnScrews")) return;
  if (!bigCubesHolder) {
    plat::Log::warning("LevelManagerUnvuvudUze: no bigCubesHolder; no screws are spread");
    return;
  }
  // One screw per hole: 5 containers with 4 holes need 20. Mixed containers are summed one by one,
  // so they must exist before this runs.
  int needed = 0;
  if (!useMixedContainers) {
    needed = std::max(0, containerCount) * std::max(0, holesPerContainer);
  } else {
    for (ContainerHolesHolder* c : containersUnderHolder()) needed += std::max(0, c->defaultVisibleHoleCount);
  }
  plat::Log::info("TotalScrewNeed", needed);

  const std::vector<CubeWithScrews*> all = blocks();
  int on = 0;
  struct Slot {
    CubeWithScrews* block;
    size_t index;
  };
  std::vector<Slot> free;
  for (CubeWithScrews* block : all) {
    const size_t n = block->transform().childCount();
    // All earlier flags are wiped, while the colours are only resized; AssignColorsToScrews writes
    // over them for the slots that get a screw.
    block->screws.assign(n, false);
    block->stackColorsListOfScrews.resize(n, StackColor::Blue);
    if (n == 0) continue;
    // Every block holds at least one screw, also when that is more screws than holes.
    const size_t first = static_cast<size_t>(plat::Random::range(0, static_cast<int>(n)));
    block->screws[first] = true;
    ++on;
    for (size_t i = 0; i < n; ++i)
      if (i != first) free.push_back({block, i});
  }
  if (on > needed)
    plat::Log::warning("LevelManagerUnvuvudUze: ", all.size(), " blocks need at least ", on, " screws but the holes take ",
                       needed);
  // With 3 blocks of 6 slots and 10 screws needed, 3 are already set and 7 of the 15 free slots
  // are drawn. If the first screws already reach the need, the loop ends at once.
  for (const Slot& s : randomOrder(free)) {
    if (on >= needed) break;
    s.block->screws[s.index] = true;
    ++on;
  }
  if (on < needed)
    plat::Log::warning("LevelManagerUnvuvudUze: only ", on, " slots for ", needed, " screws");
  AssignColorsToScrews(all);
}

std::map<StackColor, int> LevelManagerUnvuvudUze::CalculateScrewColorRequirements() const {
  std::map<StackColor, int> counts;
  // Sums per colour: Red containers with 4 and 6 holes give Red 10.
  for (ContainerHolesHolder* c : containersUnderHolder()) counts[c->stackColor] += std::max(0, c->defaultVisibleHoleCount);
  return counts;
}

void LevelManagerUnvuvudUze::AssignColorsToScrews(const std::vector<CubeWithScrews*>& blockList) {
  if (!editing("AssignColorsToScrews")) return;
  std::vector<StackColor> pool;
  // One entry per hole. The map yields them grouped by colour, so without the shuffle below the
  // first blocks would be filled with a single colour.
  for (const auto& [colour, n] : CalculateScrewColorRequirements()) pool.insert(pool.end(), static_cast<size_t>(n), colour);
  pool = randomOrder(pool);
  size_t next = 0;
  std::map<StackColor, int> given;
  for (CubeWithScrews* block : blockList) {
    if (!block) continue;
    const size_t n = std::min(block->screws.size(), block->stackColorsListOfScrews.size());
    // Stops when the pool is used up; filled slots after that keep the colour they had, and pool
    // entries without a slot are dropped.
    for (size_t i = 0; i < n && next < pool.size(); ++i) {
      if (!block->screws[i]) continue;
      block->stackColorsListOfScrews[i] = pool[next];
      ++given[pool[next]];
      ++next;
    }
  }
  plat::Log::info("=== Final Screw Color Distribution ===");
  for (const auto& [colour, n] : given) plat::Log::info(colourName(colour), ": ", n);
}

void LevelManagerUnvuvudUze::UpdateScrews() {
  if (!editing("UpdateScrews")) return;
  for (CubeWithScrews* block : blocks()) block->UpdateScrews();
}

bool LevelManagerUnvuvudUze::TryEnableNonOverlappingScrew(CubeWithScrews* block, int excludeIndex, StackColor colour) {
  if (!block) {
    plat::Log::error("LevelManagerUnvuvudUze: no block to move a screw to");
    return false;
  }
  const plat::Vec3 half = overlapBoxSize * 0.5f;
  const auto& kids = block->transform().children();
  const size_t n = std::min(block->screws.size(), kids.size());
  // Takes the first empty slot in child order whose box touches no screw. An excludeIndex of -1
  // excludes nothing. Only the flag and colour are set, so the caller must run UpdateScrews
  // afterwards.
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<int>(i) == excludeIndex || block->screws[i]) continue;
    if (!screwCollidersIn(kids[i]->position(), half, kids[i]->rotation()).empty()) continue;
    block->screws[i] = true;
    // The colour list may be shorter than the flags; it is extended so that the slot can be
    // written.
    if (block->stackColorsListOfScrews.size() <= i) block->stackColorsListOfScrews.resize(i + 1, StackColor::Blue);
    block->stackColorsListOfScrews[i] = colour;
    return true;
  }
  return false;
}

void LevelManagerUnvuvudUze::CheckOverlapingScrews() {
  if (!editing("CheckOverlapingScrews")) return;
  plat::Transform* root = nullptr;
  if (Vantorel::ShowcaseParent* sp = Vantorel::ShowcaseParent::Find(*this)) root = &sp->transform();
  else if (bigCubesHolder) root = bigCubesHolder.get();
  if (!root) {
    plat::Log::warning("LevelManagerUnvuvudUze: no template root or bigCubesHolder; no overlap check");
    return;
  }
  const plat::Vec3 half = overlapBoxSize * 0.5f;
  // Held as references because the blocks update inside the loop, and a screw from this list may
  // be gone or inactive by its turn.
  std::vector<plat::Ref<ScrewForJam>> screws;
  for (ScrewForJam* s : root->gameObject().getComponentsInChildren<ScrewForJam>()) screws.emplace_back(s);
  for (const auto& ref : screws) {
    if (!ref || !ref->gameObject().activeInHierarchy()) continue;  // moved away by an earlier pair
    ScrewForJam& screw = *ref;
    std::vector<ScrewForJam*> others;
    for (plat::Collider* c : screwCollidersIn(screw.transform().position(), half, screw.transform().rotation())) {
      auto* o = c->gameObject().getComponent<ScrewForJam>();
      // The box also finds the screw itself, and a neighbour once per collider; both are filtered
      // out here.
      if (o != &screw && std::find(others.begin(), others.end(), o) == others.end()) others.push_back(o);
    }
    if (others.empty()) continue;
    // A coin toss decides which screw of the pair moves, so the thinning does not always fall on
    // the one visited first.
    ScrewForJam* pick = plat::Random::value() > 0.5f ? &screw : others.front();
    CubeWithScrews* block = pick->getComponentInParent<CubeWithScrews>();
    if (!block) continue;
    const int index = block->GetIndexOfScrewBasedOnScrewParent(childOfBlockHolding(*block, &pick->transform()));
    // The picked screw must belong to a filled slot; otherwise there is no flag to move and the
    // pair is left as it is.
    if (index < 0 || static_cast<size_t>(index) >= block->screws.size() || !block->screws[static_cast<size_t>(index)])
      continue;
    const size_t idx = static_cast<size_t>(index);
    const StackColor colour =
        idx < block->stackColorsListOfScrews.size() ? block->stackColorsListOfScrews[idx] : StackColor::Blue;
    block->screws[idx] = false;
    block->UpdateScrews();  // the moved screw no longer counts as an overlap
    // If the neighbour was picked, this is the same block as above. The second try then searches
    // it with nothing excluded, so the old slot becomes a candidate too, under the same overlap
    // test.
    CubeWithScrews* otherBlock = others.front()->getComponentInParent<CubeWithScrews>();
    bool moved = TryEnableNonOverlappingScrew(block, index, colour);
    if (!moved && otherBlock) moved = TryEnableNonOverlappingScrew(otherBlock, -1, colour);
    if (!moved)
      plat::Log::warning("LevelManagerUnvuvudUze: no free slot without an overlap for a ", colourName(colour),
                         " screw of '", block->name(), "'; the level is one screw short");
    // Needed for the new flag to take effect; the other block follows only when it is a different
    // one.
    block->UpdateScrews();
    if (otherBlock && otherBlock != block) otherBlock->UpdateScrews();
  }
}
