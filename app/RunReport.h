#pragma once
// RunReport: what a headless run of a level did: the level's result and every
// stored value that changed between the start of the run and its end.
#include <map>
#include <string>

namespace plat {
class Runtime;
}

class RunReport {
 public:
  void begin(plat::Runtime& rt);               ///< remembers the stored values at the start
  /// "cleared", "failed", "in play" (a level is shown, no result yet) or "no level".
  static std::string result();
  /// Remembers the level result shown now, so a run that goes on past it still reports it.
  void observe();
  /// The result line, then one "KEY: OLD -> NEW" line per changed value ("-" for none), sorted by key.
  std::string text(plat::Runtime& rt) const;

 private:
  static std::map<std::string, std::string> snapshot(plat::Runtime& rt);
  std::map<std::string, std::string> before_;
  std::string seen_;  // the last "cleared" or "failed" observed
};
