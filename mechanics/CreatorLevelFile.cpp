/*
 * Turns level creator boards into numbered JSON files and back again. The From functions read live
 * cells or layers into plain values, ToJson writes them, and FromJson checks a text field by field
 * and hands out a level only if everything passes. Going back to a board, ApplyLayout sets up the
 * generator and requests the grid; ApplyCells must follow once the cells exist, while ApplyLayers
 * works directly on a holder's layers. Cells, layers and objects are linked by index, so the spawn
 * order of cells and the child order of layers must be the same at saving and loading.
 */
#include "mechanics/CreatorLevelFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "framework/ColorManager.h"
#include "framework/HideColor.h"
#include "framework/StackColors.h"
#include "mechanics/BoltHolder.h"
#include "platform/base/TextFile.h"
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
// TemplateOf strips this ending from an object's name to get back to the name of its template.
constexpr const char* kCopySuffix = "(Clone)";
// 1,048,576 bytes, the most Load lets the reader take in.
constexpr size_t kMaxFileBytes = 1 << 20;

bool containsNutSpawner(const std::string& name) {
  std::string n = name;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return n.find("nutspawner") != std::string::npos;
}

// Parentheses are not allowed, so a name that still carries the copy ending fails. The lambda
// takes unsigned char because std::isalnum is undefined for negative values.
bool safeName(const std::string& n) {
  return !n.empty() && n.size() <= CreatorLevelFile::kMaxNameLength &&
         std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == ' '; });
}

// Poses are kept to a ten-thousandth, so a board read back and captured again is the same.
float tidy(float v) { return std::round(v * 1e4f) / 1e4f + 0.0f; }  // + 0: no negative zero
// Rounds each component by itself: 0.12346 becomes 0.1235, and -0.00001 becomes plain 0.
plat::Vec3 tidy(const plat::Vec3& v) { return {tidy(v.x), tidy(v.y), tidy(v.z)}; }

// The object's own ColorManager wins over one on a child. Both capture and make go through here,
// so a colour is read from and written to the same component.
ColorManager* colourOf(plat::GameObject& go) {
  if (auto* c = go.getComponent<ColorManager>()) return c;
  return go.getComponentInChildren<ColorManager>();
}

// An object marked for destruction can still hang in the hierarchy; it is treated as gone, so it
// is not saved or filled.
bool live(const plat::Transform* t) { return t && !t->gameObject().pendingDestroy(); }

// Records an object relative to its parent, with its colour as an index into the palette rather
// than as a colour value. Fields whose component is absent keep the defaults of Placed.
CreatorLevelFile::Placed capture(plat::GameObject& go, const plat::GameObject& tmpl, int slot, bool inSpawner) {
  CreatorLevelFile::Placed p;
  p.slot = slot;
  p.inSpawner = inSpawner;
  p.prefab = tmpl.name();
  p.position = tidy(go.transform().localPosition());
  p.rotation = tidy(go.transform().localEulerAngles());
  if (ColorManager* c = colourOf(go); c && c->stackColors) p.color = c->stackColors->GetIndexOfColor(c->GetColor());
  if (auto* h = go.getComponent<HideColor>()) p.hidden = h->isHidingColor;
  if (auto* b = go.getComponent<BoltHolder>()) p.variant = b->currentIndex;
  return p;
}

// Makes a placed object from its template under a parent, posed and coloured as kept.
void make(const CreatorLevelFile::Placed& p, const CreatorLevelFile::Templates& templates, plat::Transform& parent) {
  const auto it = std::find_if(templates.begin(), templates.end(),
                               [&](const plat::GameObject* t) { return t && t->name() == p.prefab; });
  if (it == templates.end()) return;  // a file naming a template the creator does not offer
  plat::GameObject* go = parent.gameObject().runtime().instantiate(**it, &parent);
  // The pose is set after parenting and in local terms, matching what capture read.
  go->transform().setLocalPosition(p.position);
  go->transform().setLocalEulerAngles(p.rotation);
  ColorManager* c = colourOf(*go);
  // A file may hold -1 or an index beyond this palette; either fails validIndex, and the object
  // keeps its template's colour.
  if (c && c->stackColors && c->stackColors->validIndex(p.color)) {
    c->ChangeColor(c->stackColors->at(p.color));
    c->SetCurrentColorAsDefault();
    c->SaveColorByIndex(-1);
  }
  if (auto* h = go->getComponent<HideColor>()) {
    h->isHidingColor = p.hidden;
    h->UpdateColorHider();
  }
  if (auto* b = go->getComponent<BoltHolder>()) b->ShowVariant(p.variant);
}

void writeVec(std::ostream& o, const plat::Vec3& v) { o << "[" << v.x << ", " << v.y << ", " << v.z << "]"; }

}  // namespace

// Strips the copy ending as often as it occurs, so a copy of a copy, "Nut(Clone)(Clone)", still
// leads to the template "Nut". Null means the object is not one of the offered templates, which is
// how the callers pass over other children. The result points into the given list and is not owned
// by the caller.
const plat::GameObject* CreatorLevelFile::TemplateOf(const plat::GameObject& object, const Templates& templates) {
  std::string n = object.name();
  const std::string suffix = kCopySuffix;
  while (n.size() >= suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
    n.erase(n.size() - suffix.size());
  for (const plat::GameObject* t : templates)
    if (t && t->name() == n && safeName(n)) return t;
  return nullptr;
}

// Reads the layout settings and the state of the cells, but no placed objects. A cell's number is
// its index in spawnedGridsInSpawner.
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
    // A removed cell is kept as a number and the others are not renumbered: with cell 3 of ten
    // gone, deleted holds 3 and the last cell is still 9.
    if (!live(cells[k].get())) {
      f.deleted.push_back(static_cast<int>(k));
      continue;
    }
    auto* state = cells[k]->gameObject().getComponent<OccupiedGrid>();
    // Free cells are not written, so a cell found in neither list is a free one.
    if (!state || !state->IsOccupied()) continue;
    Marker m{static_cast<int>(k), static_cast<int>(state->lockType), 0};
    // Without a cover the price stays 0, which ApplyCells reads as "leave the price alone".
    if (auto* cover = cells[k]->gameObject().getComponentInChildren<UnlockableGrid>(true)) m.price = cover->tempPrice;
    f.markers.push_back(m);
  }
  return f;
}

// Adds the pieces to what FromGenerator read. They may sit directly in a cell or one level deeper
// in a nut spawner, and inSpawner records which, so that ApplyCells can pick the same parent.
CreatorLevelFile CreatorLevelFile::FromNutBoard(const GridGenerator& g, const Templates& templates) {
  CreatorLevelFile f = FromGenerator(g);
  f.kind = Nuts;
  const auto& cells = g.spawnedGridsInSpawner;
  for (size_t k = 0; k < cells.size(); ++k) {
    if (!live(cells[k].get())) continue;
    const int slot = static_cast<int>(k);
    for (plat::Transform* child : cells[k]->children()) {
      if (!live(child)) continue;
      if (containsNutSpawner(child->gameObject().name())) {
        // Child order is kept in the list, and make adds objects in list order, so a stack comes
        // back in the same order.
        for (plat::Transform* nut : child->children())
          if (const plat::GameObject* t = live(nut) ? TemplateOf(nut->gameObject(), templates) : nullptr)
            f.placed.push_back(capture(nut->gameObject(), *t, slot, true));
      } else if (const plat::GameObject* t = TemplateOf(child->gameObject(), templates)) {
        f.placed.push_back(capture(child->gameObject(), *t, slot, false));
      }
    }
  }
  return f;
}

// Here a slot is the index of a layer under the holder. The object passed as held is left out even
// though it hangs in a layer; null leaves nothing out.
CreatorLevelFile CreatorLevelFile::FromLayers(const plat::Transform& holder, const Templates& templates,
                                              const plat::GameObject* held) {
  CreatorLevelFile f;
  f.kind = Layers;
  f.layers = static_cast<int>(holder.childCount());
  for (size_t l = 0; l < holder.childCount(); ++l)
    for (plat::Transform* child : holder.child(l)->children()) {
      if (!live(child) || &child->gameObject() == held) continue;
      if (const plat::GameObject* t = TemplateOf(child->gameObject(), templates))
        f.placed.push_back(capture(child->gameObject(), *t, static_cast<int>(l), false));
    }
  return f;
}

// Only sets fields and raises spawnGrid. The numbers are cast to the enums unchecked, which relies
// on the ranges FromJson enforces for gridType and spawnPattern.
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

// Works in three passes over the spawned cells: markers, placed objects, then deletions. Entries
// whose cell does not exist are skipped without an error, so the grid must have been spawned
// before.
void CreatorLevelFile::ApplyCells(GridGenerator& g, const Templates& templates) const {
  const auto& cells = g.spawnedGridsInSpawner;
  // FromJson bounds cell numbers only by the largest grid the settings could give, so a number can
  // still lie beyond the real list; this returns null for it.
  auto cellAt = [&](int k) -> plat::Transform* {
    return k >= 0 && static_cast<size_t>(k) < cells.size() && live(cells[static_cast<size_t>(k)].get())
               ? cells[static_cast<size_t>(k)].get()
               : nullptr;
  };
  for (const Marker& m : markers) {
    plat::Transform* cell = cellAt(m.cell);
    auto* state = cell ? cell->gameObject().getComponent<OccupiedGrid>() : nullptr;
    if (!state) continue;
    state->lockType = static_cast<OccupiedGrid::LockType>(m.lockType);
    state->setGridOccupied = true;
    state->update();  // the marker now, so its cover can take the price
    if (auto* cover = cell->gameObject().getComponentInChildren<UnlockableGrid>(true); cover && m.price > 0)
      cover->ChangePrice(m.price);
  }
  for (const Placed& p : placed) {
    // The cell is destroyed only in the last pass and would still be found here, so objects meant
    // for it are skipped by number.
    if (std::find(deleted.begin(), deleted.end(), p.slot) != deleted.end()) continue;
    plat::Transform* cell = cellAt(p.slot);
    if (!cell) continue;
    plat::Transform* parent = cell;
    if (p.inSpawner)
      for (plat::Transform* child : cell->children())
        if (containsNutSpawner(child->gameObject().name())) {
          // Only the first nut spawner in the cell is used; if there is none, the object goes
          // directly into the cell.
          parent = child;
          break;
        }
    make(p, templates, *parent);
  }
  // A cell already marked for destruction makes cellAt return null, so a number listed twice does
  // no harm.
  plat::Runtime& rt = g.gameObject().runtime();
  for (int k : deleted)
    if (plat::Transform* cell = cellAt(k)) rt.destroy(&cell->gameObject());
}

// Replaces the template objects in the holder's layers and leaves other children in place. No
// layers are created: objects whose slot has no layer are dropped.
void CreatorLevelFile::ApplyLayers(plat::Transform& holder, const Templates& templates) const {
  plat::Runtime& rt = holder.gameObject().runtime();
  for (size_t l = 0; l < holder.childCount(); ++l) {
    plat::Transform& layer = *holder.child(l);
    // Counting down is needed because immediate destruction shifts later children: removing child
    // 2 of four moves only child 3, which has been visited. The test before the decrement ends the
    // loop at zero, also for an empty layer.
    for (size_t i = layer.childCount(); i-- > 0;)
      if (TemplateOf(layer.child(i)->gameObject(), templates)) rt.destroyImmediate(&layer.child(i)->gameObject());
  }
  for (const Placed& p : placed)
    if (p.slot >= 0 && static_cast<size_t>(p.slot) < holder.childCount()) make(p, templates, *holder.child(static_cast<size_t>(p.slot)));
}

std::string CreatorLevelFile::ToJson() const {
  std::ostringstream o;
  // Nine significant digits are enough to bring any float back to the same value.
  o << std::setprecision(9);
  o << "{\n  \"kind\": " << kind << ",\n  \"gridType\": " << gridType << ",\n  \"spawnPattern\": " << spawnPattern
    << ",\n  \"columns\": " << columns << ",\n  \"rows\": " << rows << ",\n  \"outerRings\": " << outerRings
    << ",\n  \"columnDistance\": " << columnDistance << ",\n  \"rowDistance\": " << rowDistance
    << ",\n  \"layers\": " << layers << ",\n  \"deleted\": [";
  for (size_t i = 0; i < deleted.size(); ++i) o << (i ? ", " : "") << deleted[i];
  o << "],\n  \"markers\": [";
  for (size_t i = 0; i < markers.size(); ++i)
    o << (i ? ", " : "") << "{\"cell\": " << markers[i].cell << ", \"lockType\": " << markers[i].lockType
      << ", \"price\": " << markers[i].price << "}";
  o << "],\n  \"placed\": [";
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    // Template names are letters, digits, '_', '-' and ' ' (checked when read), so they need no escapes.
    o << (i ? "," : "") << "\n    {\"slot\": " << p.slot << ", \"inSpawner\": " << (p.inSpawner ? "true" : "false")
      << ", \"prefab\": \"" << (safeName(p.prefab) ? p.prefab : "") << "\", \"position\": ";
    writeVec(o, p.position);
    o << ", \"rotation\": ";
    writeVec(o, p.rotation);
    o << ", \"color\": " << p.color << ", \"hidden\": " << (p.hidden ? "true" : "false");
    if (p.variant != 0) o << ", \"variant\": " << p.variant;  // files without variants stay as they were
    o << "}";
  }
  o << (placed.empty() ? "" : "\n  ") << "]\n}\n";
  return o.str();
}

// Stops at the first problem, puts a message naming the field into error and returns nothing, so a
// caller never receives a half-read level. The checks that refuse a text outright run before it is
// parsed.
std::optional<CreatorLevelFile> CreatorLevelFile::FromJson(const std::string& text, std::string& error) {
  if (std::string why = plat::JsonNode::refusal(text); !why.empty()) {
    error = why;
    return std::nullopt;
  }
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
    // Written as a negated "inside" test so that a NaN, for which each comparison is false, is
    // refused as well.
    if (!(out >= lo && out <= hi)) {
      error = "'" + field + "' is outside " + std::to_string(static_cast<int>(lo)) + " to " + std::to_string(static_cast<int>(hi));
      return false;
    }
    return true;
  };
  auto whole = [&](const plat::JsonNode& n, const std::string& field, int lo, int hi, int& out) {
    double d = 0;
    // The range check comes before the cast, so the value is known to fit an int. A value such as
    // 2.0 passes, while 2.5 is refused.
    if (!number(n, field, lo, hi, d)) return false;
    if (d != std::floor(d)) {
      error = "'" + field + "' must be a whole number";
      return false;
    }
    out = static_cast<int>(d);
    return true;
  };
  auto flag = [&](const plat::JsonNode& n, const std::string& field, bool& out) {
    if (!n.valid() || n.kind() != plat::JsonKind::Boolean) {
      error = "'" + field + "' must be true or false";
      return false;
    }
    // The node gives its text with a capital, unlike the lowercase true that stands in the file.
    out = n.text() == "True";
    return true;
  };
  // Each component is checked under its own name, so a message can point to
  // "placed[2].position[1]".
  auto vec = [&](const plat::JsonNode& n, const std::string& field, plat::Vec3& out) {
    if (!n.valid() || n.kind() != plat::JsonKind::Array || n.size() != 3) {
      error = "'" + field + "' must be a list of three numbers";
      return false;
    }
    double c[3] = {};
    for (size_t i = 0; i < 3; ++i)
      if (!number(n.at(i), field + "[" + std::to_string(i) + "]", -kMaxCoordinate, kMaxCoordinate, c[i])) return false;
    out = plat::Vec3(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]));
    return true;
  };
  // Files written before the other kinds existed hold hexagon boards.
  if (doc.hasMember("kind") && !whole(doc.member("kind"), "kind", Hexagon, Layers, f.kind)) return std::nullopt;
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
  if (doc.hasMember("layers") && !whole(doc.member("layers"), "layers", 0, kMaxLayers, f.layers)) return std::nullopt;
  // An upper bound for cell numbers, whichever shape is used: the larger of the rectangle and a
  // centre cell with its rings. Five columns, four rows and three rings give max(20, 3 * 3 * 4 +
  // 1) = 37, so numbers 0 to 36 pass.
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
  if (doc.hasMember("placed")) {
    const plat::JsonNode list = doc.member("placed");
    if (list.kind() != plat::JsonKind::Array || list.size() > kMaxPlaced) {
      error = "'placed' must be a list of at most " + std::to_string(kMaxPlaced) + " objects";
      return std::nullopt;
    }
    // For layer files the slot counts layers, so "layers" has to be read before this point. With
    // zero layers the allowed range is 0 to -1, and any placed object is refused.
    const int slots = f.kind == Layers ? f.layers : maxCells;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = "placed[" + std::to_string(i) + "].";
      const plat::JsonNode n = list.at(i);
      Placed p;
      const plat::JsonNode prefab = n.member("prefab");
      if (!whole(n.member("slot"), at + "slot", 0, slots - 1, p.slot) || !flag(n.member("inSpawner"), at + "inSpawner", p.inSpawner) ||
          !vec(n.member("position"), at + "position", p.position) || !vec(n.member("rotation"), at + "rotation", p.rotation) ||
          !whole(n.member("color"), at + "color", -1, 255, p.color) || !flag(n.member("hidden"), at + "hidden", p.hidden))
        return std::nullopt;
      // Optional, because ToJson leaves out variant 0.
      if (n.hasMember("variant") && !whole(n.member("variant"), at + "variant", 0, kMaxVariant, p.variant))
        return std::nullopt;
      // The same name rule applies when reading and writing, so an accepted name is written back
      // unchanged.
      if (prefab.kind() != plat::JsonKind::String || !safeName(prefab.text())) {
        error = "'" + at + "prefab' must name a template (letters, digits, '_', '-', ' ')";
        return std::nullopt;
      }
      p.prefab = prefab.text();
      f.placed.push_back(p);
    }
  }
  return f;
}

// An empty result means the number is outside 1 to kMaxNumber; Load turns that into its own
// message. Number 7 gives "creator_level_7.json" in the folder.
std::string CreatorLevelFile::PathFor(const std::string& dataDir, int number) {
  if (number < 1 || number > kMaxNumber) return "";
  return (std::filesystem::path(dataDir) / (kPrefix + std::to_string(number) + kSuffix)).string();
}

std::optional<CreatorLevelFile> CreatorLevelFile::Load(const std::string& dataDir, int number, std::string& error) {
  const std::string path = PathFor(dataDir, number);
  if (path.empty()) {
    error = "no level " + std::to_string(number) + " (levels are numbered 1 to " + std::to_string(kMaxNumber) + ")";
    return std::nullopt;
  }
  std::string text;
  if (plat::TextFile::read(path, text, error, kMaxFileBytes) != plat::TextFile::Result::Ok) return std::nullopt;
  std::optional<CreatorLevelFile> file = FromJson(text, error);
  // Only errors from the content get the level number in front; a failed read keeps the reader's
  // own message.
  if (!file) error = "level " + std::to_string(number) + ": " + error;
  return file;
}

// Picks out the files whose names follow the pattern PathFor writes and returns their numbers in
// rising order. The contents are not opened, so a listed level can still fail to load.
std::vector<int> CreatorLevelFile::List(const std::string& dataDir) {
  std::vector<int> out;
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened gives an empty list instead of
  // an exception.
  for (const auto& e : std::filesystem::directory_iterator(dataDir, ec)) {
    const std::string n = e.path().filename().string();
    const std::string pre = kPrefix, suf = kSuffix;
    // The "<=" demands at least one character between prefix and suffix, which makes digits[0]
    // below valid.
    if (n.size() <= pre.size() + suf.size() || n.compare(0, pre.size(), pre) != 0 ||
        n.compare(n.size() - suf.size(), suf.size(), suf) != 0)
      continue;
    const std::string digits = n.substr(pre.size(), n.size() - pre.size() - suf.size());
    // A name with "07" is skipped, since PathFor writes no leading zeros and loading 7 would look
    // for another file. Three digits at most also keep std::stoi in range.
    if (digits.size() > 3 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    if (e.is_regular_file(ec)) out.push_back(std::stoi(digits));
  }
  // Directory order is unspecified; sorting the numbers rather than the names puts 2 before 10.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace Vantorel
