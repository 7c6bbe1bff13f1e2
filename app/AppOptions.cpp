/*
 * Reads the argument list once from left to right and fills an AppOptions, starting from the
 * defaults in the struct. Flags match by exact text, and a flag that takes a value also consumes
 * the argument after it. The first bad argument ends the parse with nullopt and a message in
 * error, which main prints. When a flag is repeated, the last one wins.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace {
// Plain decimal digits only (no sign, spaces, hex or exponent), at most max.
bool toWhole(const std::string& s, long max, long& out) {
  // Twelve characters leave room for the ten digits of 4294967295, the largest limit used here,
  // plus two leading zeros.
  if (s.empty() || s.size() > 12) return false;
  // from_chars would accept a leading minus, so this check is what keeps "-1", the mark for "not
  // given" in level and frames, from being typed in.
  for (char c : s)
    if (c < '0' || c > '9') return false;
  long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // out is written only on success, so the caller's value survives a refusal.
  if (ec != std::errc() || end != s.data() + s.size() || v > max) return false;
  out = v;
  return true;
}
}  // namespace

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Captures i by reference, so taking a value also moves the loop past it. For "--level 3", i
    // goes from the flag to "3" here and the loop's own ++i goes on to the next flag.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--level") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      if (!toWhole(v, kMaxLevel, n)) {
        error = "--level needs a whole number from 0 to " + std::to_string(kMaxLevel) + ", not '" + v + "'";
        return std::nullopt;
      }
      o.level = n;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.input)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      // An empty argument still counts as a value, so it is refused separately. For scene, input
      // and screenshot an empty string equals the default and means "none".
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder, not an empty name";
        return std::nullopt;
      }
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      if (!toWhole(v, kMaxFrames, n)) {
        error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", not '" + v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      if (!toWhole(v, 0xffffffffL, n)) {
        error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = static_cast<unsigned>(n);
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  // Done after the loop so that the order of --frames and --screenshot does not matter. A negative
  // count can only mean that --frames was absent; an explicit 0 is kept.
  if (!o.screenshot.empty() && o.frames < 0) o.frames = 60;
  return o;
}

// The numbers in this text are typed by hand: 10000000 repeats kMaxFrames and 60 repeats the
// default set in parse, so they must change together.
std::string AppOptions::usage() {
  return "usage: screwjam [options]\n"
         "  --scene NAME     first scene to load (default: the first scene of the game); Level_Creator,\n"
         "                   Level_Creator_Nuts and Level_Creator_Plates open the level creator,\n"
         "                   Creator_Level_N plays saved level N\n"
         "  --level N        start a level scene at level N (from 0) of its mode; a level scene always starts in\n"
         "                   its own mode (both stored as level selection does)\n"
         "  --frames N       run N frames (at most 10000000), then quit (default: until the game quits)\n"
         "  --data-dir DIR   folder of the stored settings (default: .screwjam)\n"
         "  --seed N         seed of the engine's random source\n"
         "  --input FILE     replay a script of taps and drags (lines: TIME tap X Y | TIME tap @NAME |\n"
         "                   TIME drag X1 Y1 X2 Y2 SECONDS | TIME rclick X Y | TIME wheel NOTCHES [X Y] |\n"
         "                   TIME key NAME [SECONDS]; points may be @NAME) and print the level's result at the end\n"
         "  --headless       no window, even when a display exists (the default without one)\n"
         "  --screenshot F   draw --frames frames (default 60) and write the last one to the PNG file F\n"
         "  --verbose        keep the engine log on, and a frame-time line every second in a window\n"
         "  --help           this text\n";
}
