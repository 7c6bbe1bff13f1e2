/*
 * Reads a whole file into memory under a byte limit, and replaces a file by filling a sibling
 * temporary and renaming it. The error text is set only on failure.
 */
#include "platform/base/TextFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace plat {

TextFile::Result TextFile::read(const std::string& path, std::string& text, std::string& error, size_t maxBytes) {
  namespace fs = std::filesystem;
  text.clear();
  std::error_code ec;
  // Status errors other than a missing file fall through, leaving the open below to decide.
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) {
    error = "'" + path + "' does not exist";
    return Result::Missing;
  }
  if (st.type() == fs::file_type::directory) {
    error = "'" + path + "' is a folder, not a file";
    return Result::Failed;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read '" + path + "'";
    return Result::Failed;
  }
  // One byte past the limit tells a file of exactly the limit from a longer one.
  std::string buf(maxBytes + 1, '\0');
  in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
  // Reaching the end early also sets failbit, so only bad() marks a real read error; gcount()
  // gives the length.
  if (in.bad()) {
    error = "cannot read '" + path + "'";
    return Result::Failed;
  }
  const size_t got = static_cast<size_t>(in.gcount());
  if (got > maxBytes) {
    error = "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes; not read";
    return Result::Failed;
  }
  buf.resize(got);
  text = std::move(buf);
  return Result::Ok;
}

bool TextFile::write(const std::string& path, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  const std::string tmp = path + ".tmp";
  {
    // The inner scope closes the stream before the rename, and the explicit flush exposes buffered
    // write errors while they can still be reported.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !(out.flush())) {
      error = "cannot write '" + path + "'";
      std::error_code ignored;
      fs::remove(tmp, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    error = "cannot write '" + path + "': " + ec.message();
    // Reuses ec, so the message must be built first.
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace plat
