/*
 * Turns the boxes waiting on the board into a random sequence of cans for the belts. update serves
 * a request by chaining the three static steps: CountColors totals the cans per colour,
 * BeltLengths divides the total, and Spread draws from the counts. The results reach each belt
 * through its fields, matched by position in the list of belts.
 */
#include "mechanics/FillUpConveyorBeltColorsRandomly.h"

#include <algorithm>
#include <string>

#include "framework/ListExtensions.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoxJumpController.h"
#include "mechanics/ConveyorBelt.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace Vantorel {

std::vector<std::pair<FillUpConveyorBeltColorsRandomly::StackColor, int>> FillUpConveyorBeltColorsRandomly::CountColors(
    const std::vector<LineBox>& middle, const std::vector<LineBox>& bottom, int perBox) {
  // A list searched from the front, not a map, keeps the colours in first-met order, which the log
  // summary also follows.
  std::vector<std::pair<StackColor, int>> counts;
  for (const auto* line : {&middle, &bottom})
    for (const LineBox& box : *line) {
      if (!box.hasBox) continue;
      auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == box.boxColor; });
      if (it == counts.end()) counts.emplace_back(box.boxColor, perBox);
      else it->second += perBox;
    }
  return counts;
}

std::vector<int> FillUpConveyorBeltColorsRandomly::BeltLengths(int sum, int belts) {
  std::vector<int> out;
  // For example, 14 cans on 4 belts give 4, 4, 3, 3. With no belts the loop never runs, so nothing
  // is divided by zero.
  for (int i = 0; i < belts; ++i) out.push_back(sum / belts + (i < sum % belts ? 1 : 0));
  return out;
}

std::vector<std::vector<FillUpConveyorBeltColorsRandomly::StackColor>> FillUpConveyorBeltColorsRandomly::Spread(
    std::vector<std::pair<StackColor, int>> counts, const std::vector<int>& lengths) {
  // counts is this function's own copy and is drawn down across the belts, so they share one pool.
  std::vector<std::vector<StackColor>> out;
  for (int length : lengths) {
    std::vector<StackColor> drawn;
    for (int k = 0; k < length; ++k) {
      // Each draw is uniform among the colours left, not among the cans: with 8 red and 4 blue,
      // either comes first with equal chance.
      std::vector<size_t> left;
      for (size_t c = 0; c < counts.size(); ++c)
        if (counts[c].second > 0) left.push_back(c);
      // Lengths asking for more cans than the counts hold give a shorter list, not an error.
      if (left.empty()) break;
      const size_t pick = left[static_cast<size_t>(plat::Random::range(0, static_cast<int>(left.size())))];
      --counts[pick].second;
      drawn.push_back(counts[pick].first);
    }
    // Order by one uniform random number per entry.
    std::vector<std::pair<float, StackColor>> keyed;
    for (StackColor c : drawn) keyed.emplace_back(plat::Random::range(0.0f, 1.0f), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    drawn.clear();
    for (const auto& [key, c] : keyed) drawn.push_back(c);
    out.push_back(std::move(drawn));
  }
  return out;
}

void FillUpConveyorBeltColorsRandomly::update() {
  if (!spawnBottlesRandomly) return;
  // Cleared before anything can fail, so a missing controller is logged once per request and not
  // on each frame.
  spawnBottlesRandomly = false;
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  boxJumpController = (root ? root->gameObject() : gameObject()).getComponentInChildren<BoxJumpController>(true);
  if (!boxJumpController) {
    plat::Log::error("BoxJumpController not found!");
    return;
  }
  const auto counts =
      CountColors(boxJumpController->middleLineBoxPresence, boxJumpController->bottomLineBoxPresence, countOfBottlesPerBox);
  int sum = 0;
  for (const auto& c : counts) sum += c.second;
  std::vector<ConveyorBelt*> belts = gameObject().getComponentsInChildren<ConveyorBelt>(true);
  if (belts.empty()) return;
  const auto lengths = BeltLengths(sum, static_cast<int>(belts.size()));
  const auto spread = Spread(counts, lengths);
  for (size_t i = 0; i < belts.size(); ++i) {
    belts[i]->totalCans = lengths[i];
    belts[i]->selectedCanColors = spread[i];
    belts[i]->fillUpLineWithCans = true;
  }
  static const char* const kNames[] = {"blue", "red", "yellow", "green", "orange", "purple"};
  std::string summary = "Spawned " + std::to_string(sum) + " bottles in total. ";
  for (const auto& [colour, count] : counts) {
    const int i = static_cast<int>(colour);
    // The names follow the numeric values of StackColor; a value outside 0..5 is printed as its
    // number. The temporary string lives until the whole expression ends, so its c_str stays valid
    // here.
    summary += std::to_string(count) + " " + (i >= 0 && i < 6 ? kNames[i] : std::to_string(i).c_str()) + " ";
  }
  plat::Log::info(summary);
}

}  // namespace Vantorel
