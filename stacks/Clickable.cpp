/*
 * Turns a tap into a move of the piece to another cell. Tap gathers the template's cells, leaves
 * out the piece's own, and takes the first that matches by points or colour, then the first
 * without children; jumpTo reparents the piece and starts its jump. Cell order therefore decides
 * between equal matches. A tap refused by canClick or IsFlipped raises no event, while a covered
 * piece or a search without result raises OnFailedMatch.
 */
#include "stacks/Clickable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/ShowcaseParent.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/DominoPointsManager.h"
#include "stacks/ParabolicJump.h"

namespace Vantorel {

namespace {

bool sameColor(const plat::Color& a, const plat::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // The limit is a squared distance, so colours must lie within 0.00001 of each other; one channel
  // off by 1/255 already fails.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

bool pieceColor(const plat::Transform& piece, plat::Color& out) {
  auto* r = piece.getComponent<plat::MeshRenderer>();
  if (!r || r->sharedMaterials().empty() || !r->sharedMaterials()[0]) return false;
  out = r->sharedMaterials()[0]->color();
  return true;
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

void Clickable::registerOps(plat::OpTable<Clickable>& t) {
  t.add("SetUnclickable", &Clickable::SetUnclickable);
  t.add("Tap", &Clickable::Tap);
}

bool Clickable::IsFlipped() const {
  if (!canJumpOnlyIfFlipped) return true;
  const plat::Vec3 e = transform().localEulerAngles();
  const float angle = rotationAxisLocally == RotationAxis::X ? e.x : rotationAxisLocally == RotationAxis::Z ? e.z : e.y;
  // Compared on the circle: 359.95 lies within 0.1 of 0.
  float diff = std::fmod(std::fabs(angle - requiredRotationValueLocally), 360.0f);
  // Takes the shorter way round, at most 180 degrees: 350 against a required 10 gives 340, then
  // 20.
  diff = std::min(diff, 360.0f - diff);
  if (diff <= flipRotationTolerance) return true;
  plat::Log::info("Clickable: '", name(), "' is not flipped");
  return false;
}

void Clickable::jumpTo(CheckNeighbours& cell) {
  plat::Transform& t = transform();
  // The old parent and the landing point are both read before setParent: afterwards t.parent()
  // would be the target cell, which would then already hold this piece.
  if (auto* jump = getComponent<ParabolicJump>()) jump->parentAtStartOfJump = t.parent();
  const plat::Vec3 target = cell.GetNextPosition();
  t.setParent(&cell.transform(), true);
  if (auto* jump = getComponent<ParabolicJump>()) jump->SimpleJump(target, false);
  else t.setPosition(target);
  OnStartedToJump.invoke();
}

void Clickable::Tap() {
  if (!canClick || !IsFlipped()) return;
  plat::Transform& t = transform();
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  std::vector<CheckNeighbours*> cells;
  if (root) cells = root->getComponentsInChildren<CheckNeighbours>();
  // The piece's own cell is never its target: matching itself would only move it in place.
  std::erase_if(cells, [&](CheckNeighbours* c) { return &c->transform() == t.parent(); });
  if (canSelectOnlyIfTopChild) {
    plat::Transform* parent = t.parent();
    if (parent && parent->children().back() != &t) {
      OnFailedMatch.invoke();
      return;
    }
  }
  auto* domino = getComponent<DominoPointsManager>();
  if (matchingByColorType == MatchingColorTypes::Points) {
    // Without a domino component the list is empty, so nothing matches by points and only an empty
    // cell can take the piece.
    const std::vector<int> mine = domino ? domino->GetAllMatchablePoints() : std::vector<int>{};
    for (CheckNeighbours* c : cells) {
      for (int v : c->GetTopChildPoints(&c->transform())) {
        const bool matched = canSelectOnlyIfTopChild ? contains(mine, v)
                                                     : (contains(mine, v) || (domino && domino->canJumpWithoutMatchingPoints));
        if (!matched) continue;
        jumpTo(*c);
        // Example: open sides 3 and 5 against a cell offering 5 use up the 5; a value on neither
        // side uses none.
        if (!canSelectOnlyIfTopChild && domino) domino->MarkSideWhichMatchedByPoints(v);
        return;
      }
    }
  } else {
    plat::Color own;
    // A piece without a first material skips colour matching and falls through to the empty cells.
    if (pieceColor(t, own))
      for (CheckNeighbours* c : cells)
        if (c->transform().childCount() > 0 && sameColor(c->GetTopChildColor(&c->transform()), own)) {
          jumpTo(*c);
          return;
        }
  }
  if (canJumpToEmptyGrid)
    for (CheckNeighbours* c : cells)
      if (c->transform().childCount() == 0) {
        jumpTo(*c);
        return;
      }
  OnFailedMatch.invoke();
}

}  // namespace Vantorel
