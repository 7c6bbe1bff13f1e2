#pragma once
// TextFile: reads a whole small file (settings, scripts, level files) with a
// size limit, so a link to an endless device or a huge file cannot exhaust
// memory, and a folder given for a file is an error rather than empty text;
// and writes one whole, so a crash leaves the old file or the new, never a part.
#include <cstddef>
#include <string>

namespace plat {

class TextFile {
 public:
  /// How a read ended.
  enum class Result { Ok, Missing, Failed };
  /// Default limit of read: one mebibyte.
  static constexpr size_t kDefaultLimit = size_t{1} << 20;

  /// Reads path into text. Missing: no such file (error says so). Failed: a folder,
  /// unreadable, or longer than maxBytes (nothing is kept); error names the path.
  static Result read(const std::string& path, std::string& text, std::string& error,
                     size_t maxBytes = kDefaultLimit);
  /// Writes text to path through a temporary file renamed over it (the folder must exist);
  /// false with error naming the path when it cannot.
  static bool write(const std::string& path, const std::string& text, std::string& error);
};

}  // namespace plat
