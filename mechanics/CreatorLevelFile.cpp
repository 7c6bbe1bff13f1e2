#include "mechanics/CreatorLevelFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/services/JsonNode.h"
#include "stacks/GridGenerator.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel {

namespace {
constexpr const char* kPrefix = "creator_level_";
constexpr const char* kSuffix = ".json";
}  // namespace

CreatorLevelFile CreatorLevelFile::FromGenerator(const GridGenerator& g) {
  CreatorLevelFile f;
  f.gridType = static_cast<int>(g.gridType);
  f.spawnPattern = static_cast<int>(g.spawnPattern);
  f.columns = g.columns;
  f.rows = g.rows;
  f.outerRings = g.outerRings;
  f.columnDistance = g.columnDistance;
  f.rowDistance = g.rowDistance;
  const auto& cells = g.spawnedGridsInSpawner;
  for (size_t k = 0; k < cells.size(); ++k) {
    if (!cells[k] || cells[k]->gameObject().pendingDestroy()) {
      f.deleted.push_back(static_cast<int>(k));
      continue;
    }
    auto* state = cells[k]->gameObject().getComponent<OccupiedGrid>();
    if (!state || !state->IsOccupied()) continue;
    Marker m{static_cast<int>(k), static_cast<int>(state->lockType), 0};
    if (auto* cover = cells[k]->gameObject().getComponentInChildren<UnlockableGrid>(true)) m.price = cover->tempPrice;
    f.markers.push_back(m);
  }
  return f;
}

void CreatorLevelFile::ApplyLayout(GridGenerator& g) const {
  g.gridType = static_cast<GridTypes::GridType>(gridType);
  g.spawnPattern = static_cast<GridGenerator::SpawnPattern>(spawnPattern);
  g.columns = columns;
  g.rows = rows;
  g.outerRings = outerRings;
  g.columnDistance = columnDistance;
  g.rowDistance = rowDistance;
  g.spawnGrid = true;
}

void CreatorLevelFile::ApplyCells(GridGenerator& g) const {
  const auto& cells = g.spawnedGridsInSpawner;
  for (const Marker& m : markers) {
    if (m.cell < 0 || static_cast<size_t>(m.cell) >= cells.size() || !cells[static_cast<size_t>(m.cell)]) continue;
    plat::GameObject& cell = cells[static_cast<size_t>(m.cell)]->gameObject();
    auto* state = cell.getComponent<OccupiedGrid>();
    if (!state) continue;
    state->lockType = static_cast<OccupiedGrid::LockType>(m.lockType);
    state->setGridOccupied = true;
    state->update();  // the marker now, so its cover can take the price
    if (auto* cover = cell.getComponentInChildren<UnlockableGrid>(true); cover && m.price > 0) cover->ChangePrice(m.price);
  }
  plat::Runtime& rt = g.gameObject().runtime();
  for (int k : deleted)
    if (k >= 0 && static_cast<size_t>(k) < cells.size() && cells[static_cast<size_t>(k)])
      rt.destroy(&cells[static_cast<size_t>(k)]->gameObject());
}

std::string CreatorLevelFile::ToJson() const {
  std::ostringstream o;
  o << "{\n  \"gridType\": " << gridType << ",\n  \"spawnPattern\": " << spawnPattern << ",\n  \"columns\": " << columns
    << ",\n  \"rows\": " << rows << ",\n  \"outerRings\": " << outerRings << ",\n  \"columnDistance\": " << columnDistance
    << ",\n  \"rowDistance\": " << rowDistance << ",\n  \"deleted\": [";
  for (size_t i = 0; i < deleted.size(); ++i) o << (i ? ", " : "") << deleted[i];
  o << "],\n  \"markers\": [";
  for (size_t i = 0; i < markers.size(); ++i)
    o << (i ? ", " : "") << "{\"cell\": " << markers[i].cell << ", \"lockType\": " << markers[i].lockType
      << ", \"price\": " << markers[i].price << "}";
  o << "]\n}\n";
  return o.str();
}

std::optional<CreatorLevelFile> CreatorLevelFile::FromJson(const std::string& text, std::string& error) {
  const plat::JsonNode doc = plat::JsonNode::parse(text);
  if (!doc.valid() || doc.kind() != plat::JsonKind::Object) {
    error = doc.valid() ? "a level file is an object" : doc.error();
    return std::nullopt;
  }
  CreatorLevelFile f;
  auto number = [&](const plat::JsonNode& n, const std::string& field, double lo, double hi, double& out) {
    if (!n.valid() || n.kind() != plat::JsonKind::Number) {
      error = "'" + field + "' must be a number";
      return false;
    }
    out = std::stod(n.text());
    if (!(out >= lo && out <= hi)) {
      error = "'" + field + "' is outside " + std::to_string(static_cast<int>(lo)) + " to " + std::to_string(static_cast<int>(hi));
      return false;
    }
    return true;
  };
  auto whole = [&](const plat::JsonNode& n, const std::string& field, int lo, int hi, int& out) {
    double d = 0;
    if (!number(n, field, lo, hi, d)) return false;
    if (d != std::floor(d)) {
      error = "'" + field + "' must be a whole number";
      return false;
    }
    out = static_cast<int>(d);
    return true;
  };
  double cd = 0, rd = 0;
  if (!whole(doc.member("gridType"), "gridType", 0, 3, f.gridType) ||
      !whole(doc.member("spawnPattern"), "spawnPattern", 0, 1, f.spawnPattern) ||
      !whole(doc.member("columns"), "columns", 1, kMaxSide, f.columns) ||
      !whole(doc.member("rows"), "rows", 1, kMaxSide, f.rows) ||
      !whole(doc.member("outerRings"), "outerRings", 0, kMaxSide, f.outerRings) ||
      !number(doc.member("columnDistance"), "columnDistance", 0, 100, cd) ||
      !number(doc.member("rowDistance"), "rowDistance", 0, 100, rd))
    return std::nullopt;
  f.columnDistance = static_cast<float>(cd);
  f.rowDistance = static_cast<float>(rd);
  const int maxCells = std::max(f.columns * f.rows, 3 * f.outerRings * (f.outerRings + 1) + 1);
  const plat::JsonNode del = doc.member("deleted");
  const plat::JsonNode marks = doc.member("markers");
  if (!del.valid() || del.kind() != plat::JsonKind::Array || !marks.valid() || marks.kind() != plat::JsonKind::Array) {
    error = "'deleted' and 'markers' must be lists";
    return std::nullopt;
  }
  for (size_t i = 0; i < del.size(); ++i) {
    int k = 0;
    if (!whole(del.at(i), "deleted[" + std::to_string(i) + "]", 0, maxCells - 1, k)) return std::nullopt;
    f.deleted.push_back(k);
  }
  for (size_t i = 0; i < marks.size(); ++i) {
    const std::string at = "markers[" + std::to_string(i) + "].";
    const plat::JsonNode m = marks.at(i);
    Marker mk;
    if (!whole(m.member("cell"), at + "cell", 0, maxCells - 1, mk.cell) ||
        !whole(m.member("lockType"), at + "lockType", 0, 1, mk.lockType) ||
        !whole(m.member("price"), at + "price", 0, kMaxPrice, mk.price))
      return std::nullopt;
    f.markers.push_back(mk);
  }
  return f;
}

std::string CreatorLevelFile::PathFor(const std::string& dataDir, int number) {
  if (number < 1 || number > kMaxNumber) return "";
  return (std::filesystem::path(dataDir) / (kPrefix + std::to_string(number) + kSuffix)).string();
}

std::vector<int> CreatorLevelFile::List(const std::string& dataDir) {
  std::vector<int> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dataDir, ec)) {
    const std::string n = e.path().filename().string();
    const std::string pre = kPrefix, suf = kSuffix;
    if (n.size() <= pre.size() + suf.size() || n.compare(0, pre.size(), pre) != 0 ||
        n.compare(n.size() - suf.size(), suf.size(), suf) != 0)
      continue;
    const std::string digits = n.substr(pre.size(), n.size() - pre.size() - suf.size());
    if (digits.size() > 3 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    if (e.is_regular_file(ec)) out.push_back(std::stoi(digits));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace Vantorel
