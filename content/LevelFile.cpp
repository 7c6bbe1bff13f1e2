/*
 * Turns the JSON text of a level into a checked LevelFile, or into nullopt and a message naming
 * the field at fault. parse walks the document in order and hands values to the small readers
 * above it, which return false with the error text set, so the first failure ends the whole read.
 * Containers are read ahead of the colour-rush layout because their number sets how many cars it
 * needs, and check runs last because it compares fields with each other. The remaining methods
 * answer questions about a loaded level and place screws on block faces, sharing the face axes
 * that the reader uses for its bounds.
 */
#include "content/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "content/Palette.h"
#include "platform/services/JsonNode.h"

using nlohmann::json;

namespace {

// Largest coordinate of a position, edge of a size and turn of a yaw: far beyond any
// level, well inside what the physics and the camera handle.
constexpr double kMaxCoordinate = 1000;
constexpr double kMaxYaw = 3600;

// A whole JSON number within [lo, hi], judged on the number as written (never narrowed first).
bool wholeIn(const json& v, long long lo, long long hi, long long& out) {
  // Unsigned values are compared as unsigned first, because a number above the signed range would
  // wrap when read as long long: 18446744073709551615 would turn into -1. The test for a negative
  // hi comes before the cast of hi for the same reason.
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    if (hi < 0 || u > static_cast<unsigned long long>(hi)) return false;
    out = static_cast<long long>(u);
  } else if (v.is_number_integer()) {
    out = v.get<long long>();
  } else {
    // Numbers written with a fraction or exponent end here, so 3.0 is refused where 3 is accepted.
    return false;
  }
  // out may already hold the rejected value when this returns false, so callers use it only after
  // success.
  return out >= lo && out <= hi;
}

// A finite JSON number within [-limit, limit].
bool finiteIn(const json& v, double limit, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // The finite test is needed beside the limit because a NaN compares false with everything and
  // would pass the limit alone. out is left untouched on failure.
  if (!std::isfinite(d) || std::abs(d) > limit) return false;
  out = static_cast<float>(d);
  return true;
}

// Goes through a whole number so that messages read "1000"; std::to_string on the double would
// give "1000.000000".
std::string limitText(double limit) { return std::to_string(static_cast<long long>(limit)); }

// Reads a palette colour given as an index or a name.
bool readColor(const json& v, int& out, const std::string& where, std::string& error) {
  if (v.is_number_integer()) {
    long long index = 0;
    // The index is judged at full width before the narrowing to int below, so a huge number can't
    // wrap round into a valid palette index. A negative index such as -1 fails here too.
    if (!wholeIn(v, 0, Palette::size() - 1, index)) {
      error = where + ": colour index " + v.dump() + " is outside the palette of " + std::to_string(Palette::size());
      return false;
    }
    out = static_cast<int>(index);
  } else if (v.is_string()) {
    out = Palette::indexOfName(v.get<std::string>());
    if (out < 0) {
      error = where + ": unknown colour '" + v.get<std::string>() + "'";
      return false;
    }
  } else {
    error = where + ": colour must be a palette index or name";
    return false;
  }
  if (out < 0 || out >= Palette::size()) {
    error = where + ": colour index " + std::to_string(out) + " is outside the palette of " +
            std::to_string(Palette::size());
    return false;
  }
  return true;
}

// Reads a list of exactly n numbers into out, which must have room for n floats. A wrong length or
// type and a number out of range get different messages, the latter with the element's index.
// Elements ahead of a bad one have already been written when it fails.
bool readNumbers(const json& v, size_t n, float* out, const std::string& where, std::string& error) {
  if (!v.is_array() || v.size() != n) {
    error = where + ": needs " + std::to_string(n) + " numbers";
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    if (!v[i].is_number()) {
      error = where + ": needs " + std::to_string(n) + " numbers";
      return false;
    }
    if (!finiteIn(v[i], kMaxCoordinate, out[i])) {
      error = where + "[" + std::to_string(i) + "]: needs a finite number from -" + limitText(kMaxCoordinate) +
              " to " + limitText(kMaxCoordinate);
      return false;
    }
  }
  return true;
}

bool readInt(const json& obj, const char* key, int lo, int hi, int& out, const std::string& where,
             std::string& error) {
  // Success without a value: out keeps what the caller put there, which is how the defaults in the
  // struct declarations survive. A key that is present but null isn't absent and fails the number
  // test.
  if (!obj.contains(key)) return true;  // keeps the default
  long long v = 0;
  if (!wholeIn(obj[key], lo, hi, v)) {
    error = where + "." + key + ": needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return false;
  }
  out = static_cast<int>(v);
  return true;
}


bool readFace(const json& v, LevelFile::Face& out, const std::string& where, std::string& error) {
  using Face = LevelFile::Face;
  // Compares with faceName rather than a second table, so the accepted spellings and those used in
  // messages are the same. The match is case-sensitive, and a value that isn't a string matches no
  // face and falls through to the error.
  for (Face f : {Face::Top, Face::Bottom, Face::Front, Face::Back, Face::Left, Face::Right}) {
    if (v.is_string() && v.get<std::string>() == LevelFile::faceName(f)) {
      out = f;
      return true;
    }
  }
  error = where + ".face: needs one of top, bottom, front, back, left, right";
  return false;
}

// Half extents of a face's two coordinates (see the file format).
plat::Vec2 faceHalfExtents(const plat::Vec3& size, LevelFile::Face face) {
  using Face = LevelFile::Face;
  // The order of the two results must match the (u, v) order in spotPosition, or spots would be
  // tested against the wrong edges. For a block of size (2.4, 0.2, 1), top gives (1.2, 0.5), front
  // gives (1.2, 0.1) and left gives (0.5, 0.1).
  switch (face) {
    case Face::Top:
    case Face::Bottom: return plat::Vec2(size.x / 2, size.z / 2);
    case Face::Front:
    case Face::Back: return plat::Vec2(size.x / 2, size.y / 2);
    case Face::Left:
    case Face::Right: return plat::Vec2(size.z / 2, size.y / 2);
  }
  return plat::Vec2(0, 0);
}

// One block list: `modelIndex` < 0 for the flat form, whose blocks are named "Block_<n>" (covers
// "BigBlock_<n>"); blocks of a model list are named "BigCube_<model>_<n>" and swing by default.
bool readBlocks(const json& list, const std::string& listName, int modelIndex, LevelFile::Model& out, int& blocks,
                int& screws, std::string& error) {
  if (!list.is_array()) {
    error = "level." + listName + ": needs a list";
    return false;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& b = list[i];
    const std::string where = listName + "[" + std::to_string(i) + "]";
    // The caller owns this counter and passes the same one for each model, so the limit holds for
    // the level as a whole: the 64th block is accepted and the 65th refused, whichever model it is
    // in.
    if (++blocks > LevelFile::kMaxBlocks) {
      error = "level: at most " + std::to_string(LevelFile::kMaxBlocks) + " blocks";
      return false;
    }
    if (!b.is_object()) {
      error = where + ": needs an object";
      return false;
    }
    LevelFile::Block k;
    // Set before the flags are read, so an explicit "swing" in the file overrides the default of
    // either form.
    k.swing = modelIndex >= 0;
    float v[3];
    if (!b.contains("position") || !readNumbers(b["position"], 3, v, where + ".position", error)) {
      if (error.empty()) error = where + ".position: needs 3 numbers";
      return false;
    }
    k.position = plat::Vec3(v[0], v[1], v[2]);
    // Size has to be settled before the screws, since their spots are tested against its half
    // extents. Without the key the block keeps its default edges of 1, 0.2 and 1.
    if (b.contains("size")) {
      if (!readNumbers(b["size"], 3, v, where + ".size", error)) return false;
      if (v[0] <= 0 || v[1] <= 0 || v[2] <= 0) {
        error = where + ".size: edges must be positive";
        return false;
      }
      k.size = plat::Vec3(v[0], v[1], v[2]);
    }
    if (b.contains("yaw") && !finiteIn(b["yaw"], kMaxYaw, k.yaw)) {
      error = where + ".yaw: needs a finite number of degrees from -" + limitText(kMaxYaw) + " to " +
              limitText(kMaxYaw);
      return false;
    }
    for (const char* flag : {"cover", "swing"}) {
      if (!b.contains(flag)) continue;
      if (!b[flag].is_boolean()) {
        error = where + "." + flag + ": needs true or false";
        return false;
      }
      (std::string(flag) == "cover" ? k.cover : k.swing) = b[flag].get<bool>();
    }
    if (b.contains("name")) {
      if (!b["name"].is_string()) {
        error = where + ".name: needs a string";
        return false;
      }
      k.name = b["name"].get<std::string>();
    }
    // The name depends on the cover flag, so this follows the flag loop. In the flat form an
    // unnamed cover at index 2 becomes "BigBlock_2" and a cover named "Lid" becomes "BigLid". In
    // model 1 an unnamed block at index 2 becomes "BigCube_1_2" and one named "Arm" becomes
    // "BigCube_Arm". Names aren't compared with each other, so two blocks may share one.
    if (modelIndex < 0) {
      if (k.name.empty()) k.name = (k.cover ? "BigBlock_" : "Block_") + std::to_string(i);
      if (k.cover && k.name.find("Big") == std::string::npos) k.name = "Big" + k.name;
    } else {
      if (k.name.empty()) k.name = std::to_string(modelIndex) + "_" + std::to_string(i);
      if (k.name.find("BigCube") == std::string::npos) k.name = "BigCube_" + k.name;
    }
    if (b.contains("screws")) {
      if (!b["screws"].is_array()) {
        error = where + ".screws: needs a list";
        return false;
      }
      for (size_t j = 0; j < b["screws"].size(); ++j) {
        const json& s = b["screws"][j];
        const std::string sw = where + ".screws[" + std::to_string(j) + "]";
        if (!s.is_object() || !s.contains("color") || !s.contains("spot")) {
          error = sw + ": needs a colour and a spot";
          return false;
        }
        LevelFile::Screw sc;
        if (!readColor(s["color"], sc.color, sw, error)) return false;
        // The face is read before the spot because it decides which two edges bound the spot.
        // Without the key it stays on top.
        if (s.contains("face") && !readFace(s["face"], sc.face, sw, error)) return false;
        float p[2];
        if (!readNumbers(s["spot"], 2, p, sw + ".spot", error)) return false;
        // Spots are measured from the face centre in the block's own axes, so yaw and position
        // play no part. On the front of a default block the half extents are 0.5 and 0.1: [0.5,
        // 0.1] lies on the corner and is accepted, while [0, 0.2] is refused.
        const plat::Vec2 half = faceHalfExtents(k.size, sc.face);
        if (std::abs(p[0]) > half.x || std::abs(p[1]) > half.y) {
          error = sw + ".spot: lies outside the block's " + LevelFile::faceName(sc.face) + " face";
          return false;
        }
        sc.spot = plat::Vec2(p[0], p[1]);
        k.screws.push_back(sc);
        // Like the block counter, this runs on over all models. The screw is stored before the
        // test, which does no harm because a failure discards the whole level.
        if (++screws > LevelFile::kMaxScrews) {
          error = "level: at most " + std::to_string(LevelFile::kMaxScrews) + " screws";
          return false;
        }
      }
    }
    out.blocks.push_back(std::move(k));
  }
  return true;
}

// Reads a list of points into one flat array, dims floats to a point, with a count between
// minCount and maxCount inclusive. Two points of three coordinates fill six floats, the second
// starting at index 3.
bool readPoints(const json& v, size_t dims, size_t minCount, size_t maxCount, std::vector<float>& out,
                const std::string& where, std::string& error) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
    error = where + ": needs a list of " +
            (minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " + std::to_string(maxCount)) +
            " points";
    return false;
  }
  // Sized in full before the loop so that the pointers into out stay valid, and reset so that a
  // vector used for an earlier list can be passed again.
  out.assign(v.size() * dims, 0);
  for (size_t i = 0; i < v.size(); ++i)
    if (!readNumbers(v[i], dims, &out[i * dims], where + "[" + std::to_string(i) + "]", error)) return false;
  return true;
}

// Reads a required point of the colour-rush layout; unlike readInt, a missing key is an error
// here.
bool readPoint(const json& obj, const char* key, plat::Vec3& out, std::string& error) {
  const std::string where = std::string("colourRush.") + key;
  if (!obj.contains(key)) {
    error = where + ": is missing";
    return false;
  }
  float p[3];
  if (!readNumbers(obj[key], 3, p, where, error)) return false;
  out = plat::Vec3(p[0], p[1], p[2]);
  return true;
}

bool readColourRush(const json& v, size_t containerCount, LevelFile::ColourRush& out, std::string& error) {
  if (!v.is_object()) {
    error = "colourRush: needs an object";
    return false;
  }
  // Cars belong to containers by position in the list, so the counts must be equal; the caller has
  // to have read all the containers by now.
  if (!v.contains("cars") || !v["cars"].is_array() || v["cars"].size() != containerCount) {
    error = "colourRush.cars: needs one car per container (" + std::to_string(containerCount) + ")";
    return false;
  }
  for (size_t i = 0; i < v["cars"].size(); ++i) {
    const json& c = v["cars"][i];
    const std::string where = "colourRush.cars[" + std::to_string(i) + "]";
    if (!c.is_object() || !c.contains("position")) {
      error = where + ": needs a position";
      return false;
    }
    LevelFile::Car car;
    float p[3];
    if (!readNumbers(c["position"], 3, p, where + ".position", error)) return false;
    car.position = plat::Vec3(p[0], p[1], p[2]);
    // Facing may be left out, and the car then keeps "FORWARD". A given value must match one of
    // the four words exactly, capitals included.
    if (c.contains("facing")) {
      const json& f = c["facing"];
      static const char* const kFacings[] = {"FORWARD", "BACK", "RIGHT", "LEFT"};
      if (!f.is_string() || std::none_of(std::begin(kFacings), std::end(kFacings),
                                         [&f](const char* k) { return f.get<std::string>() == k; })) {
        error = where + ".facing: needs one of FORWARD, BACK, RIGHT, LEFT";
        return false;
      }
      car.facing = f.get<std::string>();
    }
    out.cars.push_back(car);
  }
  std::vector<float> flat;
  // The key is tested before it is looked up because v is const, and indexing a const json object
  // with a missing key is undefined behaviour. When the key exists, readPoints has already written
  // a more exact message, so only the missing case sets one below.
  if (!v.contains("lane") || !readPoints(v["lane"], 3, 1, 64, flat, "colourRush.lane", error)) {
    if (!v.contains("lane")) error = "colourRush.lane: is missing";
    return false;
  }
  // Steps through the flat array three floats at a time; its length is a multiple of three because
  // readPoints sized it so.
  for (size_t i = 0; i < flat.size(); i += 3) out.lane.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
  if (!readPoint(v, "forward", out.forward, error) || !readPoint(v, "back", out.back, error) ||
      !readPoint(v, "right", out.right, error) || !readPoint(v, "left", out.left, error))
    return false;
  // Slot anchors are reference-screen pixels: each within 0 .. kMaxPixel.
  constexpr double kMaxPixel = 10000;
  const size_t slots = static_cast<size_t>(LevelFile::kSlotCount);
  if (!v.contains("slots") || !v["slots"].is_array() || v["slots"].size() != slots) {
    error = "colourRush.slots: needs a list of " + std::to_string(slots) + " points";
    return false;
  }
  for (size_t i = 0; i < slots; ++i) {
    const json& p = v["slots"][i];
    float xy[2];
    const std::string where = "colourRush.slots[" + std::to_string(i) + "]";
    // finiteIn accepts a range symmetric about zero, so the negative half is cut off separately.
    // The order matters: xy holds a value only once both finiteIn calls have succeeded.
    if (!p.is_array() || p.size() != 2 || !finiteIn(p[0], kMaxPixel, xy[0]) || !finiteIn(p[1], kMaxPixel, xy[1]) ||
        xy[0] < 0 || xy[1] < 0) {
      error = where + ": needs two pixel numbers from 0 to " + limitText(kMaxPixel);
      return false;
    }
    out.slots.emplace_back(xy[0], xy[1]);
  }
  if (!v.contains("exit") || !readPoints(v["exit"], 3, 1, 16, flat, "colourRush.exit", error)) {
    if (!v.contains("exit")) error = "colourRush.exit: is missing";
    return false;
  }
  for (size_t i = 0; i < flat.size(); i += 3) out.exit.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
  if (v.contains("wheelEffect")) {
    if (!v["wheelEffect"].is_boolean()) {
      error = "colourRush.wheelEffect: needs true or false";
      return false;
    }
    out.wheelEffect = v["wheelEffect"].get<bool>();
  }
  return true;
}

}  // namespace

// The only way a level is read from text. Nothing partly filled escapes: each failure returns
// nullopt, and a LevelFile is returned only after check has passed.
std::optional<LevelFile> LevelFile::parse(const std::string& text, std::string& error) {
  // Runs on the raw text before the parser sees it; an empty reason means the text may be parsed.
  if (const std::string why = plat::JsonNode::refusal(text); !why.empty()) {
    error = "level: " + why;
    return std::nullopt;
  }
  // The false argument turns parser exceptions off, so malformed text comes back as a discarded
  // value, tested next, instead of throwing.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "level: not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "level: the top level must be an object";
    return std::nullopt;
  }
  LevelFile lf;
  if (doc.contains("name")) {
    if (!doc["name"].is_string()) {
      error = "level.name: needs a string";
      return std::nullopt;
    }
    lf.name = doc["name"].get<std::string>();
  }
  if (!readInt(doc, "buffer", 1, kMaxHoles, lf.bufferHoles, "level", error)) return std::nullopt;

  if (doc.contains("unlockedSlots")) {
    const json& s = doc["unlockedSlots"];
    if (!s.is_array()) {
      error = "level.unlockedSlots: needs a list of slot numbers";
      return std::nullopt;
    }
    // A given list replaces the default slots 2, 3 and 4 rather than adding to them. An empty list
    // gets through here and is refused later by check, as are duplicates.
    lf.unlockedSlots.clear();
    for (const json& v : s) {
      long long slot = 0;
      if (!wholeIn(v, 0, kSlotCount - 1, slot)) {
        error = "level.unlockedSlots: slot numbers run from 0 to " + std::to_string(kSlotCount - 1);
        return std::nullopt;
      }
      lf.unlockedSlots.push_back(static_cast<int>(slot));
    }
  }

  if (!doc.contains("containers") || !doc["containers"].is_array()) {
    error = "level.containers: needs a list";
    return std::nullopt;
  }
  if (doc["containers"].size() > static_cast<size_t>(kMaxContainers)) {
    error = "level.containers: at most " + std::to_string(kMaxContainers);
    return std::nullopt;
  }
  for (size_t i = 0; i < doc["containers"].size(); ++i) {
    const json& c = doc["containers"][i];
    const std::string where = "containers[" + std::to_string(i) + "]";
    if (!c.is_object() || !c.contains("color")) {
      error = where + ": needs a colour";
      return std::nullopt;
    }
    Container k;
    if (!readColor(c["color"], k.color, where, error)) return std::nullopt;
    if (!readInt(c, "holes", 1, kMaxHoles, k.holes, where, error)) return std::nullopt;
    if (!readInt(c, "hidden", 0, kMaxHoles, k.hidden, where, error)) return std::nullopt;
    // Each count may reach the limit alone, so the sum needs its own test. The default counts as
    // well: "hidden": 6 without "holes" makes 3 + 6 = 9 and is refused.
    if (k.holes + k.hidden > kMaxHoles) {
      error = where + ": at most " + std::to_string(kMaxHoles) + " holes shown and hidden together";
      return std::nullopt;
    }
    lf.containers.push_back(k);
  }

  const bool flatForm = doc.contains("blocks");
  // The two flags are equal when both lists are present and when neither is, so one comparison
  // refuses both cases.
  if (flatForm == doc.contains("models")) {
    error = "level: needs either a list of blocks or a list of models";
    return std::nullopt;
  }
  // Declared outside the model loop so that the limits on blocks and screws cover all models
  // together.
  int blocks = 0, screws = 0;
  if (flatForm) {
    // The flat form is stored as a single model, so later code can walk models without caring
    // which form the file used. The index -1 selects the flat naming and leaves swing off by
    // default.
    lf.models.emplace_back();
    if (!readBlocks(doc["blocks"], "blocks", -1, lf.models.back(), blocks, screws, error)) return std::nullopt;
  } else {
    lf.listsModels = true;
    const json& list = doc["models"];
    if (!list.is_array() || list.empty()) {
      error = "level.models: needs a list of at least one model";
      return std::nullopt;
    }
    if (list.size() > static_cast<size_t>(kMaxModels)) {
      error = "level.models: at most " + std::to_string(kMaxModels);
      return std::nullopt;
    }
    for (size_t m = 0; m < list.size(); ++m) {
      const std::string where = "models[" + std::to_string(m) + "]";
      if (!list[m].is_object() || !list[m].contains("blocks")) {
        error = where + ": needs a list of blocks";
        return std::nullopt;
      }
      lf.models.emplace_back();
      if (!readBlocks(list[m]["blocks"], where + ".blocks", static_cast<int>(m), lf.models.back(), blocks, screws,
                      error))
        return std::nullopt;
    }
  }
  if (doc.contains("colourRush")) {
    LevelFile::ColourRush rush;
    if (!readColourRush(doc["colourRush"], lf.containers.size(), rush, error)) return std::nullopt;
    lf.colourRush = std::move(rush);
  }
  if (!lf.check(error)) return std::nullopt;
  return lf;
}

// Holds the rules that no single field can show: at least one container, at least one open slot,
// no slot twice, and a balance of screws and holes for each colour.
bool LevelFile::check(std::string& error) const {
  if (containers.empty()) {
    error = "level.containers: a level needs at least one container";
    return false;
  }
  if (unlockedSlots.empty()) {
    error = "level.unlockedSlots: at least one slot must be open";
    return false;
  }
  // Sorting brings equal numbers side by side for adjacent_find, so [4, 2, 4] becomes [2, 4, 4]
  // and is refused. It works on a copy to keep the order given in the file.
  std::vector<int> slots = unlockedSlots;
  std::sort(slots.begin(), slots.end());
  if (std::adjacent_find(slots.begin(), slots.end()) != slots.end()) {
    error = "level.unlockedSlots: a slot is listed twice";
    return false;
  }
  // Every container leaves only when full, so each colour needs exactly its holes' worth of screws.
  std::map<int, int> holes, screws;
  // Only the holes shown from the start count; hidden ones are left out of the balance. Two red
  // containers with 3 holes and 1 hidden hole each need 6 red screws, not 8.
  for (const Container& c : containers) holes[c.color] += c.holes;
  for (const Model& m : models)
    for (const Block& b : m.blocks)
      for (const Screw& s : b.screws) screws[s.color] += 1;
  // Walking the whole palette catches a colour that has screws but no container, and the reverse.
  // The map gives 0 for a colour it hasn't met, so an unused colour compares 0 with 0 and passes.
  // The lowest mismatched index is the one reported.
  for (int c = 0; c < Palette::size(); ++c) {
    if (holes[c] != screws[c]) {
      error = "level: colour " + Palette::nameOf(c) + " has " + std::to_string(screws[c]) + " screws but " +
              std::to_string(holes[c]) + " container holes";
      return false;
    }
  }
  return true;
}

int LevelFile::screwCount() const {
  int n = 0;
  for (size_t m = 0; m < models.size(); ++m) n += screwCount(m);
  return n;
}

// An index past the last model gives 0, so a caller may ask about the next model without checking
// that there is one.
int LevelFile::screwCount(size_t model) const {
  if (model >= models.size()) return 0;
  int n = 0;
  for (const Block& b : models[model].blocks) n += static_cast<int>(b.screws.size());
  return n;
}

// Leaves hidden holes out, as check does, so for a freshly parsed level this equals screwCount().
int LevelFile::holeCount() const {
  int n = 0;
  for (const Container& c : containers) n += c.holes;
  return n;
}

// Any number may be asked about; one outside the slot range is simply not found.
bool LevelFile::usesSlot(int slot) const {
  return std::find(unlockedSlots.begin(), unlockedSlots.end(), slot) != unlockedSlots.end();
}

// These words are also the spellings readFace accepts, so changing one changes the file format.
const char* LevelFile::faceName(Face face) {
  switch (face) {
    case Face::Top: return "top";
    case Face::Bottom: return "bottom";
    case Face::Front: return "front";
    case Face::Back: return "back";
    case Face::Left: return "left";
    case Face::Right: return "right";
  }
  return "top";
}

// Front faces -z and back +z. The signs must agree with those in spotPosition, or a screw would
// point into its block.
plat::Vec3 LevelFile::faceNormal(Face face) {
  switch (face) {
    case Face::Top: return plat::Vec3(0, 1, 0);
    case Face::Bottom: return plat::Vec3(0, -1, 0);
    case Face::Front: return plat::Vec3(0, 0, -1);
    case Face::Back: return plat::Vec3(0, 0, 1);
    case Face::Left: return plat::Vec3(-1, 0, 0);
    case Face::Right: return plat::Vec3(1, 0, 0);
  }
  return plat::Vec3(0, 1, 0);
}

// Gives the point relative to the block's centre, before the block's own position and yaw are
// applied. On top of a (2.4, 0.2, 1) block, spot (-0.8, 0) gives (-0.8, 0.1, 0). Opposite faces
// share their axes without mirroring, so a positive first coordinate means +x on both front and
// back.
plat::Vec3 LevelFile::spotPosition(const Block& block, const Screw& screw) {
  const plat::Vec3 h = block.size * 0.5f;
  const float u = screw.spot.x, v = screw.spot.y;
  switch (screw.face) {
    case Face::Top: return plat::Vec3(u, h.y, v);
    case Face::Bottom: return plat::Vec3(u, -h.y, v);
    case Face::Front: return plat::Vec3(u, v, -h.z);
    case Face::Back: return plat::Vec3(u, v, h.z);
    // On the side faces the first coordinate runs along z and the second along y, hence the
    // swapped order: on a unit cube, spot (0.3, 0.2) on the left gives (-0.5, 0.2, 0.3).
    case Face::Left: return plat::Vec3(-h.x, v, u);
    case Face::Right: return plat::Vec3(h.x, v, u);
  }
  return plat::Vec3(u, h.y, v);
}
