/*
 * Runs one board cell: it checks neighbours for pieces to trade and clears its own full runs. A
 * request passes through the shared queue, then probes the neighbours and resolves the pairs one
 * after another; finishing, being disabled or being destroyed gives up the queue place. Clears are
 * separate routines that collect the pieces, shrink them one at a time, raise the removal event
 * with the last one and, for stacks, request new checks from the cells under the same parent.
 * White stands for "no colour" in the top-colour queries, so a white top piece does not trade in
 * stack mode.
 */
#include "stacks/CheckNeighbours.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "framework/CheckForMoreTargetPositions.h"
#include "framework/CollectedPiecesCounter.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/ScaleDownAndDestroy.h"
#include "framework/Rotate.h"
#include "framework/ShowcaseParent.h"
#include "framework/SphereCaster.h"
#include "framework/UnlockedColors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "stacks/ActiveStackContainersRandomManualRespawn.h"
#include "stacks/CheckNeighboursQueue.h"
#include "stacks/DealStackButton.h"
#include "stacks/DominoPointsManager.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/HighlightMatchingStack.h"
#include "stacks/LockInStack.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/Slice.h"
#include "stacks/SlicesOrderNextToEachOther.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel {

namespace {

// Finds the word anywhere in the name, whatever its case, so "Slot_Occupied2" counts and renaming
// a piece can change the board's behaviour. The lambda takes unsigned char because tolower is
// undefined for negative char values.
bool nameMarksOccupied(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("occupied") != std::string::npos;
}

// Child order is stack order: the last child is the top piece, whatever its height in the world.
plat::Transform* topChild(const plat::Transform& t) {
  return t.childCount() == 0 ? nullptr : t.children().back();
}

// Colour of the first material of a piece's mesh renderer; false without one.
bool materialColor(const plat::Transform& piece, plat::Color& out) {
  auto* r = piece.getComponent<plat::MeshRenderer>();
  if (!r || r->materialCount() == 0) return false;
  auto m = r->sharedMaterials()[0];
  if (!m) return false;
  out = m->color();
  return true;
}

// Colour of a piece's own colour component, or false without one.
bool pieceColor(const plat::Transform& piece, plat::Color& out) {
  auto* cm = piece.getComponent<ColorManager>();
  if (!cm) return false;
  out = cm->GetColor();
  return true;
}

constexpr plat::Vec3 kNoTarget{444, 444, 444};

}  // namespace

// The strings are the names by which these methods can be called. SpawnNewFirstStackElement uses
// "TryToRespawnActiveStackContainers" as a string too, so keep the two in step.
void CheckNeighbours::registerOps(plat::OpTable<CheckNeighbours>& t) {
  t.add("SpawnNewFirstStackElement", &CheckNeighbours::SpawnNewFirstStackElement);
  t.add("LockInStacks", &CheckNeighbours::LockInStacks);
  t.add("DisableThis", &CheckNeighbours::DisableThis);
  t.add("IncreaseCollectedCount_Stack", &CheckNeighbours::IncreaseCollectedCount_Stack);
  t.add("IncreaseCollectedCount_Piece", &CheckNeighbours::IncreaseCollectedCount_Piece);
  t.add("CheckIfChildrenAreAtCorrectPosition", &CheckNeighbours::CheckIfChildrenAreAtCorrectPosition);
  t.add("TryToUnlockNextColor", &CheckNeighbours::TryToUnlockNextColor);
  t.add("TryToRespawnActiveStackContainers", &CheckNeighbours::TryToRespawnActiveStackContainers);
  t.add("StartRemovingAllPiecesInStack", &CheckNeighbours::StartRemovingAllPiecesInStack);
  t.add("TryToDisableHighlight", &CheckNeighbours::TryToDisableHighlight);
  t.add("StartCheckMatchingColorsInStack", &CheckNeighbours::StartCheckMatchingColorsInStack);
}

void CheckNeighbours::start() {
  sphereCaster = getComponent<SphereCaster>();
  currentHighlighter = getComponent<HighlightMatchingStack>();
  showcaseParent = ShowcaseParent::Find(*this);
  // Without a template root no queue is searched for. If queueManager is then null, requests for a
  // neighbour check are dropped silently.
  if (!showcaseParent) return;
  // The queue usually sits right below the template root: look there before searching the tree.
  for (plat::Transform* c : showcaseParent->transform().children())
    if (auto* q = c->getComponent<CheckNeighboursQueue>()) {
      queueManager = q;
      return;
    }
  // The argument makes the search include inactive objects.
  queueManager = showcaseParent->getComponentInChildren<CheckNeighboursQueue>(true);
}

// A check gives up its queue place at its end. A cell switched off halfway may not get that far,
// so the place is given up here.
void CheckNeighbours::onDisable() {
  if (queueManager) queueManager->RemoveFromQueue(this);
}

// A cell may be disabled first and destroyed later, so RemoveFromQueue has to accept a cell it has
// already let go.
void CheckNeighbours::onDestroy() {
  if (queueManager) queueManager->RemoveFromQueue(this);
}

// ---- colour queries ----------------------------------------------------

bool CheckNeighbours::IsBlocked(const plat::Transform* cell) {
  // A missing cell counts as blocked, so the colour and points queries fall back to their "nothing
  // here" answers.
  if (!cell) return true;
  if (plat::Transform* top = topChild(*cell))
    if (nameMarksOccupied(top->gameObject().name())) return true;
  auto* cover = cell->getComponentInChildren<UnlockableGrid>();
  if (!cover) return false;
  // A disabled cover does not settle the question, since another one in the subtree may still be
  // enabled. The full scan below is paid for only in that case.
  if (cover->isEnabled()) return true;
  for (auto* other : cell->getComponentsInChildren<UnlockableGrid>())
    if (other->isEnabled()) return true;
  return false;
}

// Reads the material, while TopRunLength and the clears read the ColorManager. A piece's two
// colours have to agree, or merging and clearing will judge the same stack differently.
plat::Color CheckNeighbours::GetTopChildColor(const plat::Transform* parentToCheck) {
  if (!parentToCheck || parentToCheck->childCount() == 0 || IsBlocked(parentToCheck)) return plat::Color::white();
  plat::Color c;
  if (!materialColor(*topChild(*parentToCheck), c)) return plat::Color::white();
  return c;
}

plat::Color CheckNeighbours::GetSecondFromTopChildColor(const plat::Transform* parentToCheck) {
  if (!parentToCheck || parentToCheck->childCount() < 2) return plat::Color::white();
  const plat::Color top = GetTopChildColor(parentToCheck);
  // A white top means blocked or without a material colour, so there is nothing to compare the
  // lower pieces with.
  if (top == plat::Color::white()) return plat::Color::white();
  // Cached per cell: a stack changes at its top (or gains and loses pieces), so the key
  // is its size, its top and bottom piece and the top colour.
  auto* owner = parentToCheck->getComponent<CheckNeighbours>();
  // The cache belongs to the cell being asked about, not to the cell asking, so all neighbours
  // that query it share one result.
  const auto& kids = parentToCheck->children();
  const int64_t topId = kids.back()->instanceId(), bottomId = kids.front()->instanceId();
  if (owner && owner->cache_.valid && owner->cache_.count == kids.size() && owner->cache_.topId == topId &&
      owner->cache_.bottomId == bottomId && owner->cache_.top == top)
    return owner->cache_.second;
  plat::Color second = plat::Color::white();
  // The decrement happens in the test, so the scan starts just below the top and stops after index
  // 0 without unsigned wrap: with 4 pieces it visits 2, 1, 0.
  for (size_t i = kids.size() - 1; i-- > 0;) {
    plat::Color c;
    if (!materialColor(*kids[i], c)) continue;
    // Compared with != and not with the 0.05 tolerance, so a slightly different shade can count as
    // a second colour here although AreColorsSimilar would accept it.
    if (c != top) {
      second = c;
      break;
    }
  }
  // The values follow the field order of ColorCache. A white result, meaning no second colour, is
  // stored as well, so a one-colour stack is not scanned again on each query.
  if (owner) owner->cache_ = {topId, bottomId, kids.size(), top, second, true};
  return second;
}

// Per channel 0.50 and 0.54 are similar, 0.50 and 0.56 are not; alpha is left out of the
// tolerance. Similarity does not chain: 0.50 matches 0.54 and 0.54 matches 0.58, yet 0.50 does not
// match 0.58. Compare a run against one fixed colour, not piece by piece.
bool CheckNeighbours::AreColorsSimilar(const plat::Color& c1, const plat::Color& c2) {
  if (c1 == c2) return true;
  return std::fabs(c1.r - c2.r) <= 0.05f && std::fabs(c1.g - c2.g) <= 0.05f && std::fabs(c1.b - c2.b) <= 0.05f;
}

bool CheckNeighbours::ShowsTwoOrMoreColors(const plat::Transform* cell) {
  const plat::Color top = GetTopChildColor(cell);
  const plat::Color second = GetSecondFromTopChildColor(cell);
  return top != second && top != plat::Color::white() && second != plat::Color::white();
}

std::vector<int> CheckNeighbours::GetTopChildPoints(const plat::Transform* parentToCheck) const {
  if (!parentToCheck || parentToCheck->childCount() == 0 || IsBlocked(parentToCheck)) return {-1};
  auto* domino = parentToCheck->children().back()->getComponent<DominoPointsManager>();
  if (!domino) return {-1};
  return domino->GetAllMatchablePoints();
}

// Counts every direct child, so a child that is no piece uses up a place too. With a maximum of
// 10, a cell of 9 accepts one more and a cell of 10 none.
bool CheckNeighbours::CanGetMoreStack() const {
  return static_cast<int>(transform().childCount()) < maxCountOfStackChildren;
}

// The anchor depends on the count: from two children on it is the bottom piece, below that the
// cell itself. With spacing 0.104 and no empty places, 3 children give 0.208 from the bottom
// piece, and 1 child gives 0.104 from the cell.
plat::Vec3 CheckNeighbours::GetNextPosition() const {
  const plat::Transform& t = transform();
  const float n = static_cast<float>(t.childCount());
  if (t.childCount() > 1)
    return t.child(0)->position() + stackDirection * distanceOfStackedObjects * (n + leaveEmptyStack - 1);
  return t.position() + stackDirection * distanceOfStackedObjects * (n + leaveEmptyStack);
}

bool CheckNeighbours::HasSlices() const {
  for (auto* s : getComponentsInChildren<Slice>())
    if (s->isEnabled()) return true;
  return false;
}

// Each piece is compared with the top piece, not with the one above it, so shades cannot drift
// along the run. Red, blue, red, red from the bottom gives 2. A top piece without a ColorManager
// gives 0, and a lower one without it ends the run.
int CheckNeighbours::TopRunLength(const plat::Transform& cell) {
  plat::Transform* top = topChild(cell);
  plat::Color t;
  if (!top || !pieceColor(*top, t)) return 0;
  int n = 0;
  for (size_t i = cell.childCount(); i-- > 0;) {
    plat::Color c;
    if (!pieceColor(*cell.children()[i], c) || !AreColorsSimilar(c, t)) break;
    ++n;
  }
  return n;
}

// ---- cake queries ------------------------------------------------------

std::vector<plat::Color> CheckNeighbours::GetSliceColorsList(const plat::Transform* parentToCheck) const {
  std::vector<plat::Color> out;
  if (!parentToCheck) return out;
  for (auto* cm : parentToCheck->getComponentsInChildren<ColorManager>()) {
    const plat::Color c = cm->GetColor();
    // Channels are compared exactly, alpha included, so two near shades are listed as two colours.
    // resolveCake looks for a shared colour by the same exact rule.
    if (std::none_of(out.begin(), out.end(), [&](const plat::Color& o) {
          return o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a;
        }))
      out.push_back(c);
  }
  return out;
}

// Capacity is counted in coloured slices of the first child, not in children of the cell. Free
// slots are inactive and stay out of the count.
bool CheckNeighbours::CanGetMorePies() const {
  const plat::Transform& t = transform();
  if (t.childCount() == 0) return 0 < maxCountOfStackChildren;
  return static_cast<int>(t.child(0)->getComponentsInChildren<ColorManager>().size()) < maxCountOfStackChildren;
}

plat::Transform* CheckNeighbours::GetSliceWithColor(plat::Transform* slicesHolder, const plat::Color& color) const {
  if (!slicesHolder) return nullptr;
  for (auto* cm : slicesHolder->getComponentsInChildren<ColorManager>())
    if (AreColorsSimilar(cm->GetColor(), color)) return &cm->transform();
  return nullptr;
}

// More than a query: each successful call switches a slot on and so uses it up. Callers that only
// want to know whether a slot is free must look for themselves, as resolveCake does.
plat::Transform* CheckNeighbours::GetEmptySlice(plat::Transform* slicesHolder) const {
  if (!slicesHolder) return nullptr;
  for (auto* s : slicesHolder->getComponentsInChildren<Slice>(true)) {
    if (s->gameObject().activeInHierarchy()) continue;
    if (plat::Transform* slot = s->transform().parent()) slot->gameObject().setActive(true);
    return &s->transform();
  }
  return nullptr;
}

bool CheckNeighbours::IsThereActiveSlice(const plat::Transform* slicesHolder) {
  if (!slicesHolder) return false;
  for (plat::Transform* c : slicesHolder->children())
    if (c->gameObject().activeInHierarchy()) return true;
  return false;
}

// Expects the layout cell, then pie, then slot holder, each the first child of the one before.
// Returns null when a level is missing or no active coloured slice is left, for instance once a
// full pie has lost its colour components.
plat::Transform* CheckNeighbours::slotHolder(plat::Transform* cell) {
  if (!cell || cell->childCount() == 0 || !cell->getComponentInChildren<ColorManager>()) return nullptr;
  plat::Transform* pie = cell->child(0);
  return pie->childCount() == 0 ? nullptr : pie->child(0);
}

// ---- neighbour merge ---------------------------------------------------

void CheckNeighbours::StartCheckNeighbourColorsCoroutine(float startDelay, bool isQueued) {
  if (!gameObject().activeInHierarchy()) return;
  // A queued call is the check itself and is tracked in checkHandle_. With no delay it runs inside
  // this call and starts a routine only if some pair may move.
  if (isQueued) {
    if (startDelay > 0) checkHandle_ = startRoutine(neighbourCheck(startDelay, true));
    else runQueuedCheck();
  } else if (startDelay <= 0) {
    // The queue takes the request in the next frame (as a wait of zero would).
    if (queueManager) queueManager->RequestInNextFrame(this);
  } else {
    // The handle is not kept: this routine only waits and then joins the queue, so
    // StopNeighbourCheck does not cancel it and IsCheckingNeighbours does not report it.
    startRoutine(neighbourCheck(startDelay, false));
  }
}

// The pair resolution is a routine of its own, so stopping only the outer check would leave pieces
// moving. The queue place is not given up here; that stays with the caller.
void CheckNeighbours::StopNeighbourCheck() {
  if (pairHandle_.running()) stopRoutine(pairHandle_);
  if (checkHandle_.running()) stopRoutine(checkHandle_);
}

// True means only that the colours allow a trade; whether the receiver has room is decided later,
// in CheckIfTopColorsMatch. On a mismatch thisColor is set to the neighbour's top colour, so the
// call is not free of side effects.
bool CheckNeighbours::PairCanMove(const plat::GameObject& hit) {
  if (isCheckingForSlices) return true;
  const plat::Color mine = GetTopChildColor(&transform());
  const plat::Color theirs = GetTopChildColor(&hit.transform());
  if (mine == plat::Color::white() || theirs == plat::Color::white() || !AreColorsSimilar(mine, theirs)) {
    thisColor = theirs;
    return false;
  }
  return true;
}

// Hits are held as Refs because resolving them can take many frames. Without a sphere caster the
// list is empty and the check ends at once.
std::vector<plat::Ref<plat::GameObject>> CheckNeighbours::castNeighbours() {
  std::vector<plat::Ref<plat::GameObject>> hits;
  if (sphereCaster)
    for (plat::GameObject* g : sphereCaster->CastSphere(transform().position())) hits.emplace_back(g);
  return hits;
}

void CheckNeighbours::runQueuedCheck() {
  // Pairs whose top colours cannot trade are settled here at once; a routine runs only
  // from the first pair that may move something, so a still board settles in one frame.
  std::vector<plat::Ref<plat::GameObject>> hits = castNeighbours();
  for (size_t i = 0; i < hits.size(); ++i)
    if (hits[i] && PairCanMove(*hits[i])) {
      // Pairs before i have just been refused, so the routine starts at i and does not test them
      // again.
      checkHandle_ = startRoutine(resolvePairs(std::move(hits), i));
      return;
    }
  // No pair can move, so the queue place is given up right away. When a routine was started,
  // resolvePairs does this at its end instead.
  if (queueManager) queueManager->RemoveFromQueue(this);
}

plat::Routine CheckNeighbours::resolvePairs(std::vector<plat::Ref<plat::GameObject>> hits, size_t from) {
  for (size_t i = from; i < hits.size(); ++i) {
    // Tested again for each pair, because resolving an earlier one may have changed this cell's
    // top colour or outlived the neighbour.
    if (!hits[i] || !PairCanMove(*hits[i])) continue;
    pairHandle_ = startRoutine(CheckIfTopColorsMatch(hits[i]));
    // Waiting here keeps the pairs strictly one after another; two at once would take pieces from
    // this same stack.
    co_await pairHandle_;
  }
  if (queueManager) queueManager->RemoveFromQueue(this);
}

plat::Routine CheckNeighbours::neighbourCheck(float startDelay, bool isQueued) {
  co_await plat::wait(startDelay);
  if (!isQueued) {
    if (queueManager) queueManager->AddToQueue(this);
    co_return;
  }
  // The probe runs after the delay, so it sees the neighbours as they are now and not as they were
  // at the request.
  co_await resolvePairs(castNeighbours(), 0);
}

plat::Routine CheckNeighbours::CheckIfTopColorsMatch(plat::Ref<plat::GameObject> hit) {
  if (!hit) co_return;
  plat::Ref<plat::Transform> a(&transform()), b(&hit->transform());
  if (isCheckingForSlices) {
    co_await resolveCake(this, a.get(), b.get());
    co_return;
  }
  bool aGives;
  // A cell with several colours gives, which uncovers its next colour and lets the other cell
  // collect. If this cell shows red on blue and the neighbour only red, the reds leave and blue
  // comes up. This cell gives if both show several; if neither does, chance decides.
  if (ShowsTwoOrMoreColors(a.get())) aGives = true;
  else if (ShowsTwoOrMoreColors(b.get())) aGives = false;
  else aGives = plat::Random::range(0, 2) != 0;
  plat::Ref<plat::Transform> giver = aGives ? a : b, receiver = aGives ? b : a;
  bool moved = false;
  // Everything is read again on each pass, since either stack may have changed or gone during the
  // wait. The loop normally ends when the giver's next piece has another colour.
  for (;;) {
    if (!giver || !receiver || giver->childCount() == 0) break;
    thisColor = GetTopChildColor(receiver.get());
    const plat::Color g = GetTopChildColor(giver.get());
    if (thisColor == plat::Color::white() || g == plat::Color::white() || !AreColorsSimilar(g, thisColor)) break;
    plat::Transform* piece = topChild(*giver);
    auto* receiverCell = receiver->getComponent<CheckNeighbours>();
    bool room = receiverCell && receiverCell->CanGetMoreStack();
    // A run moves whole or not at all: a receiver with room for only part of it would
    // hand the rest back and forth with the giver.
    if (room && !moved) {
      // With a maximum of 10 and 8 pieces in the receiver, 2 places are free, so a run of 3 stays
      // where it is. The lower bound of 1 covers a top piece without a ColorManager, whose run
      // length is 0. Once the first piece has moved, only CanGetMoreStack is asked.
      const int free = receiverCell->maxCountOfStackChildren - static_cast<int>(receiver->childCount());
      room = free >= std::max(1, TopRunLength(*giver));
    }
    if (!room) {
      if (auto* sel = piece->getComponent<SelectableAfterPlaced>())
        if (sel->IsLevitating()) sel->ChangeLevitation(kNoTarget);
      break;
    }
    moved = true;
    auto* jump = piece->getComponent<ParabolicJump>();
    // Has to be recorded before setParent, after which the piece no longer belongs to the giver.
    if (jump) jump->parentAtStartOfJump = giver;
    // The piece changes stacks before it flies, so the next pass already sees the new counts and
    // top pieces while it is still in the air.
    piece->setParent(receiver.get(), true);
    if (jump) {
      // The count includes the piece just added: a receiver that had 4 now has 5, so the piece
      // lands 4 spacings, 0.416 at 0.104 each, above the bottom piece. The receiver had a coloured
      // top, so child 0 is an older piece.
      const float n = static_cast<float>(receiver->childCount());
      jump->SimpleJump(receiver->child(0)->position() + plat::Vec3::up() * distanceOfStackedObjects * (n - 1), false);
    }
    co_await plat::wait(timeBetweenStackedObjectFly);
  }
  // Only a pair that moved something costs this pause, so refused pairs do not slow the check.
  if (moved) co_await plat::wait(timeBetweenChecks);
}

plat::Routine CheckNeighbours::resolveCake(CheckNeighbours* self, plat::Transform* aT, plat::Transform* bT) {
  plat::Ref<plat::Transform> a(aT), b(bT);
  plat::Transform* ha = slotHolder(aT);
  plat::Transform* hb = slotHolder(bT);
  bool aGives;
  // The same choice as for stacks, by the number of slice colours: a pie with at least two gives,
  // this cell first, and otherwise chance decides.
  if (ha && GetSliceColors(ha).size() >= 2) aGives = true;
  else if (!hb || GetSliceColors(hb).size() < 2) aGives = plat::Random::range(0, 2) != 0;
  else aGives = false;
  if (!ha || !hb) co_return;
  plat::Ref<plat::Transform> giverHolder(aGives ? ha : hb), receiverHolder(aGives ? hb : ha);
  plat::Ref<plat::Transform> receiver = aGives ? b : a;
  bool moved = false;
  for (;;) {
    if (!giverHolder || !receiverHolder || !receiver || !IsThereActiveSlice(giverHolder.get())) break;
    const auto r = GetSliceColorsList(receiverHolder.get());
    const auto g = GetSliceColorsList(giverHolder.get());
    const plat::Color* shared = nullptr;
    // Picks the first of the giver's colours that the receiver also shows. It is worked out anew
    // on each pass, because the last slice of a colour may have left.
    for (const auto& c : g)
      if (std::any_of(r.begin(), r.end(), [&](const plat::Color& o) {
            return o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a;
          })) {
        shared = &c;
        break;
      }
    if (!shared) break;
    const plat::Color c = *shared;
    plat::Transform* source = GetSliceWithColor(giverHolder.get(), c);
    auto* receiverCell = receiver->getComponent<CheckNeighbours>();
    if (!receiverCell || !receiverCell->CanGetMorePies()) break;
    // Free slots are looked for without GetEmptySlice, which would switch one on. This test comes
    // on top of CanGetMorePies, as the capacity may be larger than the number of slots.
    bool hasFree = false;
    for (auto* s : receiverHolder->getComponentsInChildren<Slice>(true))
      if (!s->gameObject().activeInHierarchy()) hasFree = true;
    if (!hasFree) break;
    moved = true;
    plat::Transform* target = GetEmptySlice(receiverHolder.get());
    // The target slice takes the colour first and then starts its move from the source slice's
    // position and rotation.
    if (auto* cm = target ? target->getComponent<ColorManager>() : nullptr) cm->ChangeColor(c);
    if (auto* slice = target ? target->getComponent<Slice>() : nullptr)
      if (source) slice->MoveSlice(source, source->position(), source->rotation());
    co_await plat::wait(self->timeBetweenStackedObjectFly);
  }
  if (moved) co_await plat::wait(self->timeBetweenChecks);
}

// ---- full runs and clears ----------------------------------------------

void CheckNeighbours::setHighlight(bool on) {
  if (currentHighlighter) currentHighlighter->Highlight(on);
}

// Looks at the whole height, which limits any run: with 11 needed, a stack of 9 cannot hold a full
// one. A tall stack with a short top run keeps its highlight here; StartCheckMatchingColorsInStack
// switches that off itself.
void CheckNeighbours::TryToDisableHighlight() {
  if (canHighlightThisGrid && static_cast<int>(transform().childCount()) < countOfStacksNeededToMatch)
    setHighlight(false);
}

void CheckNeighbours::StartCheckMatchingColorsInStack(bool isForcedCheck) {
  // Switched off first and on again below only for a full run, so each early return leaves the
  // highlight off.
  if (canHighlightThisGrid) setHighlight(false);
  plat::Transform& t = transform();
  if (!(canMatchStackOnThisGrid || isForcedCheck || canHighlightThisGrid) || t.childCount() == 0) return;
  if (!topChild(t)->getComponent<ColorManager>()) return;
  GetTopChildColor(&t);
  TryToDisableHighlight();
  // Only the top run counts: a full run below a shorter top run of another colour is
  // neither highlighted nor cleared (a clear always takes the top run).
  const int run = TopRunLength(t);
  if (run < countOfStacksNeededToMatch) return;
  // One below the run: 14 pieces with a run of 11 give 2, while the run covers 3 to 13. The
  // removal stops at index 2 by its colour test. When the run is the whole stack the result would
  // be -1, hence the lower bound of 0.
  const int lastIndex = std::max(0, static_cast<int>(t.childCount()) - run - 1);
  if (canHighlightThisGrid) setHighlight(true);
  if (canMatchStackOnThisGrid || isForcedCheck) startRoutine(RemoveMatchingStackElements(lastIndex, false));
}

void CheckNeighbours::StartRemovingAllPiecesInStack() { startRoutine(RemoveMatchingStackElements(0, true)); }

plat::Routine CheckNeighbours::RemoveMatchingStackElements(int lastIndex, bool removeRegardlessOfColor) {
  isMatching = true;
  setHighlight(false);
  plat::Transform& t = transform();
  std::vector<plat::Ref<plat::Transform>> collected;
  if (t.childCount() > 0) {
    plat::Color top;
    pieceColor(*topChild(t), top);
    // Goes from the top down, and later steps keep that order. Without removeRegardlessOfColor the
    // first piece of another colour, or without a ColorManager, ends the collection.
    for (int i = static_cast<int>(t.childCount()) - 1; i >= std::max(0, lastIndex); --i) {
      plat::Transform* piece = t.child(static_cast<size_t>(i));
      plat::Color c;
      if (!removeRegardlessOfColor && (!pieceColor(*piece, c) || !AreColorsSimilar(c, top))) break;
      collected.emplace_back(piece);
    }
  }
  // Cleared pieces leave for the turning board above (so they keep turning with it) or the scene root.
  plat::Transform* away = nullptr;
  if (auto* board = getComponentInParent<Rotate>()) away = &board->transform();
  // All pieces leave before the first wait, so the cell's count and top colour describe the
  // remaining stack while the cleared pieces are still shrinking. Pieces with LockInStack stay as
  // children.
  for (auto& p : collected)
    if (!p->getComponent<LockInStack>()) p->setParent(away, true);
  CollectedPiecesCounter* money =
      showcaseParent ? showcaseParent->getComponentInChildren<CollectedPiecesCounter>() : nullptr;
  plat::Ref<CollectedPiecesCounter> moneyRef(money);
  for (size_t i = 0; i < collected.size(); ++i) {
    if (plat::Transform* piece = collected[i].get()) {
      plat::Color c = plat::Color::white();
      pieceColor(*piece, c);
      // Must be set before the event below, because SpawnNewFirstStackElement derives the next
      // colour from it. It ends up as the colour of the lowest piece removed.
      latestMatchedColor = c;
      if (auto* lock = piece->getComponent<LockInStack>()) {
        // Kept for LockInStacks and not destroyed. Such a piece adds to the money counter but not
        // to the collected-pieces goal.
        lockableStack.emplace_back(lock);
      } else {
        piece->gameObject().addComponent<ScaleDownAndDestroy>();
        IncreaseCollectedCount_Piece();
      }
      TryToSpawnMatchParticle(piece->position(), c);
      if (moneyRef) {
        moneyRef->IncreaseCollectedCounter(1, true);
        moneyRef->SaveCollectedCount();  // money earned by clears survives a restart
      }
    }
    // Raised in the last pass even if that piece is already gone, and before its wait, so handlers
    // still see isMatching as true. An empty collection raises nothing.
    if (i + 1 == collected.size()) OnRemovedMatchingStackElements.invoke();
    co_await plat::wait(timeBetweenMatchingRemoves);
  }
  // The clear has uncovered new top pieces, so this cell and the others under the same parent ask
  // for a check. The requests take effect in the next frame, when isMatching is already false.
  if (plat::Transform* board = t.parent())
    for (auto* cell : board->getComponentsInChildren<CheckNeighbours>())
      cell->StartCheckNeighbourColorsCoroutine(0, false);
  isMatching = false;
  if (auto* check = getComponentInParent<CheckForMoreTargetPositions>()) check->CheckIfAnyTargetIsFree();
}

void CheckNeighbours::StartCheckMatchingSlicesInStack(bool isForcedCheck) {
  plat::Transform& t = transform();
  plat::Transform* holder = t.childCount() > 0 && t.child(0)->childCount() > 0 ? t.child(0)->child(0) : nullptr;
  if (holder)
    if (auto* order = holder->getComponent<SlicesOrderNextToEachOther>()) order->TryToOrderSlices();
  if (!holder || GetSliceColorsList(holder).size() != 1) return;
  if (canHighlightThisGrid) setHighlight(false);
  if (!(canMatchStackOnThisGrid || isForcedCheck || canHighlightThisGrid) || t.childCount() == 0) return;
  int active = 0;
  // Counts enabled slices only, while the position test below also includes inactive ones.
  for (auto* s : getComponentsInChildren<Slice>())
    if (s->isEnabled()) ++active;
  if (active < countOfStacksNeededToMatch) return;
  auto all = getComponentsInChildren<Slice>(true);
  if (!all.empty()) {
    // Every slice must have the same local position, to within 0.00001 (squared 1e-10), so a slice
    // still flying to its slot holds the clear back.
    const plat::Vec3 first = all.front()->transform().localPosition();
    for (auto* s : all)
      if ((s->transform().localPosition() - first).sqrMagnitude() >= 1e-10f) return;
  }
  TryToDisableHighlight();
  plat::Transform* pie = t.child(0);
  if (auto* cm = pie->getComponentInChildren<ColorManager>()) latestMatchedColor = cm->GetColor();
  // Removed at once, not at the end of the frame: without colour components slotHolder returns
  // null and the colour list is empty, so the finished pie can neither trade nor be cleared twice
  // while it shrinks. latestMatchedColor has to be read before this.
  for (auto* cm : pie->getComponentsInChildren<ColorManager>(true)) gameObject().runtime().destroyImmediate(cm);
  startRoutine(RemoveMatchingStackElementsSlices(holder, 0));
}

plat::Routine CheckNeighbours::RemoveMatchingStackElementsSlices(plat::Ref<plat::Transform> holder, int lastIndex) {
  isMatching = true;
  TryToSpawnCompletedEffect();
  co_await plat::wait(0.4f);
  setHighlight(false);
  std::vector<plat::Ref<plat::Transform>> slots;
  // The slots are gathered after the wait, and only if the holder still exists.
  if (holder)
    for (int i = static_cast<int>(holder->childCount()) - 1; i >= std::max(0, lastIndex); --i)
      slots.emplace_back(holder->child(static_cast<size_t>(i)));
  auto* money = showcaseParent ? showcaseParent->getComponentInChildren<CollectedPiecesCounter>() : nullptr;
  plat::Ref<CollectedPiecesCounter> moneyRef(money);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]) {
      IncreaseCollectedCount_Piece();
      slots[i]->gameObject().addComponent<ScaleDownAndDestroy>();
      if (moneyRef) {
        moneyRef->IncreaseCollectedCounter(1, true);
        moneyRef->SaveCollectedCount();
      }
    }
    if (i + 1 == slots.size()) OnRemovedMatchingStackElements.invoke();
    co_await plat::wait(0.05f);
  }
  // The pie goes last, after its slots, and is skipped if it is already being destroyed or shrunk.
  if (holder && holder->parent() && !holder->parent()->gameObject().pendingDestroy() &&
      !holder->parent()->getComponent<ScaleDownAndDestroy>())
    holder->parent()->gameObject().addComponent<ScaleDownAndDestroy>();
  isMatching = false;
  if (auto* check = getComponentInParent<CheckForMoreTargetPositions>()) check->CheckIfAnyTargetIsFree();
}

void CheckNeighbours::TryToSpawnMatchParticle(const plat::Vec3& pos, const plat::Color& color) {
  if (!matchParticlePrefab) return;
  plat::Runtime& rt = gameObject().runtime();
  plat::GameObject* fx = rt.instantiate(*matchParticlePrefab, pos, plat::Quat::identity());
  if (!fx) return;
  if (auto* r = fx->getComponentInChildren<plat::ParticleSystemRenderer>())
    if (r->materialCount() > 0)
      if (auto m = r->materialAt(0)) m->setColor(color);
  rt.destroy(fx, 1.0f);
}

// ---- event targets -----------------------------------------------------

void CheckNeighbours::SpawnNewFirstStackElement() {
  auto* unlocked = getComponentInParent<UnlockedColors>();
  auto* refill =
      showcaseParent ? showcaseParent->getComponentInChildren<ActiveStackContainersRandomManualRespawn>() : nullptr;
  // Without UnlockedColors above the cell, the new piece repeats the colour just cleared.
  const plat::Color next = unlocked ? unlocked->GetNextColor(latestMatchedColor) : latestMatchedColor;
  if (refill) {
    refill->RespawnAtPosition(&transform(), 4, next);
    // This branch leaves the prefab unused. The other containers are refilled a second later,
    // after this cell has received its pieces.
    invoke("TryToRespawnActiveStackContainers", 1.0f);
    return;
  }
  if (!spawnNewElementPrefab) return;
  plat::Runtime& rt = gameObject().runtime();
  plat::GameObject* piece = rt.instantiate(*spawnNewElementPrefab, transform().position(), plat::Quat::identity());
  if (!piece) return;
  plat::Transform& p = piece->transform();
  // Parented before the position is worked out, so the count below includes the new piece: as the
  // fifth child it goes 4 spacings above the bottom one. In an empty cell it is child 0 itself and
  // the offset is 0.
  p.setParent(&transform(), true);
  p.rotate(rotateNewElementAfterSpawn, plat::Space::Self);
  plat::Vec3 pos;
  if (auto* sel = getComponent<GridChildrenAreSelectable>()) pos = sel->GetNextEmptyPos();
  else
    pos = transform().child(0)->position() +
          plat::Vec3::up() * distanceOfStackedObjects * static_cast<float>(transform().childCount() - 1);
  if (auto* jump = piece->getComponent<ParabolicJump>()) pos = pos + jump->targetPositionOffset;
  p.setPosition(pos);
  if (auto* cm = piece->getComponent<ColorManager>()) {
    cm->ChangeColor(next);
  }
  // If the template's deal button allows dealt stacks to be selected, the new piece gets the
  // component for it, unless the prefab already brings one.
  if (auto* root = ShowcaseParent::Find(*this))
    if (auto* deal = root->getComponentInChildren<DealStackButton>(true); deal && deal->canSelectStackOnceDealt &&
                                                                          !piece->getComponent<SelectableAfterPlaced>())
      piece->addComponent<SelectableAfterPlaced>();
  if (auto* cm = piece->getComponent<ColorManager>()) cm->SetUpNumberInStackBasedOnColor(next);
}

// Works on the pieces that clears put into lockableStack. Destroyed ones are skipped, and one that
// now has another parent comes back to this cell.
void CheckNeighbours::LockInStacks() {
  for (auto& lock : lockableStack) {
    if (!lock) continue;
    lock->LockIn();
    if (lock->transform().parent() != &transform()) lock->transform().setParent(&transform(), true);
  }
}

void CheckNeighbours::DisableThis() {
  // Disabling the component alone would leave a collider that physics queries still hit.
  if (auto* c = getComponent<plat::Collider>()) c->setEnabled(false);
  setEnabled(false);
}

void CheckNeighbours::IncreaseCollectedCount_Stack() {
  if (auto* goal = getComponentInParent<CollectedStacksCounter>()) goal->IncreaseCollectedStacks(1);
}

// Clears already call this for each piece they remove, so also binding it to the removal event
// would add one more per clear.
void CheckNeighbours::IncreaseCollectedCount_Piece() {
  if (auto* goal = getComponentInParent<CollectedStacksCounter>()) goal->IncreaseCollectedPieces(1, -1);
}

void CheckNeighbours::CheckIfChildrenAreAtCorrectPosition() {
  auto* sel = getComponent<GridChildrenAreSelectable>();
  if (!sel) return;
  plat::Transform& t = transform();
  for (size_t i = 0; i < t.childCount(); ++i) {
    plat::Transform* child = t.child(i);
    if (!child->getComponentInChildren<ColorManager>()) continue;
    // GetPos counts places from 1, so child 0 belongs at GetPos(1).
    const plat::Vec3 p = sel->GetPos(static_cast<int>(i) + 1);
    // Pieces within 0.00001 of their place are left alone, so a settled stack starts no moves.
    if ((child->position() - p).sqrMagnitude() < 1e-10f) continue;
    if (auto* jump = child->getComponentInChildren<ParabolicJump>()) jump->SimpleMove(p, false);
  }
}

void CheckNeighbours::TryToUnlockNextColor() { plat::Log::info("CheckNeighbours: next colour on '", name(), "'"); }

// SpawnNewFirstStackElement calls this by name after a delay, so the refill component is looked up
// again here and may be gone by then.
void CheckNeighbours::TryToRespawnActiveStackContainers() {
  auto* refill =
      showcaseParent ? showcaseParent->getComponentInChildren<ActiveStackContainersRandomManualRespawn>() : nullptr;
  if (refill) refill->TryToRespawn(0, 0);
}

}  // namespace Vantorel
