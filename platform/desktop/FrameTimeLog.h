#pragma once
// FrameTimeLog: gathers frame times and reports them as one line per period
// (average and worst frame, the drawing's share, draw calls).
#include <string>

namespace plat {

class FrameTimeLog {
 public:
  explicit FrameTimeLog(double periodSeconds = 1.0) : period_(periodSeconds) {}

  /// Adds a frame; returns true and fills line when a period is complete.
  bool add(double frameMs, double drawMs, int drawCalls, int width, int height, std::string& line);
  long frames() const { return total_; }        ///< frames added so far

 private:
  double period_;
  double sumMs_ = 0, maxMs_ = 0, drawMs_ = 0;
  int count_ = 0;
  long total_ = 0;
};

}  // namespace plat
