// Preference store: typed values and numeric conversion, wrong-typed reads,
// replacement, deletion, persistence across reopen and a killed process,
// save() reaching the main file, unreadable files, failing writes, and
// batches that land whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/base/LogCapture.h"
#include "platform/base/PrefStore.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("plat-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
    Log::setDefaultSinkEnabled(false);
  }
  void TearDown() override {
    Log::setDefaultSinkEnabled(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<PrefStore> open() { return std::make_unique<PrefStore>(path_); }
  // Files in the folder whose name starts with prefix.
  std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    }
    return out;
  }
  static std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }

  fs::path dir_;
  std::string path_;
};

struct TypedCase {
  const char* name;
  PrefType stored;
  double num;         // stored number (Int / Float)
  const char* str;    // stored string
  PrefType asked;
  double wantNum;     // expected number read back
  const char* wantStr;// expected string read back
  bool wrongType;     // the read logs an error and gives the default
};

const TypedCase kTypedCases[] = {
    {"intAsInt", PrefType::Int, 7, "", PrefType::Int, 7, "", false},
    {"intAsFloat", PrefType::Int, 7, "", PrefType::Float, 7.0, "", false},
    {"minIntAsFloat", PrefType::Int, INT_MIN, "", PrefType::Float, static_cast<double>(INT_MIN), "", false},
    {"floatAsFloat", PrefType::Float, 2.5, "", PrefType::Float, 2.5, "", false},
    {"floatAsIntTowardZero", PrefType::Float, 2.9, "", PrefType::Int, 2, "", false},
    {"negFloatAsIntTowardZero", PrefType::Float, -2.9, "", PrefType::Int, -2, "", false},
    {"hugeFloatAsIntClamps", PrefType::Float, 1e20, "", PrefType::Int, INT_MAX, "", false},
    {"stringAsString", PrefType::String, 0, "hello", PrefType::String, 0, "hello", false},
    {"emptyStringAsString", PrefType::String, 0, "", PrefType::String, 0, "", false},
    {"numericStringAsInt", PrefType::String, 0, "12", PrefType::Int, -1, "", true},
    {"numericStringAsFloat", PrefType::String, 0, "1.5", PrefType::Float, -1, "", true},
    {"intAsString", PrefType::Int, 3, "", PrefType::String, 0, "dflt", true},
    {"floatAsString", PrefType::Float, 1.5, "", PrefType::String, 0, "dflt", true},
};

void store(PrefStore& s, const TypedCase& c) {
  switch (c.stored) {
    case PrefType::Int: s.setInt(c.name, static_cast<int>(c.num)); break;
    case PrefType::Float: s.setFloat(c.name, static_cast<float>(c.num)); break;
    default: s.setString(c.name, c.str); break;
  }
}

void expectRead(PrefStore& s, const TypedCase& c) {
  SCOPED_TRACE(c.name);
  LogCapture cap;
  EXPECT_EQ(s.typeOf(c.name), c.stored);
  switch (c.asked) {
    case PrefType::Int: EXPECT_EQ(s.getInt(c.name, -1), static_cast<int>(c.wantNum)); break;
    case PrefType::Float: EXPECT_EQ(s.getFloat(c.name, -1.f), static_cast<float>(c.wantNum)); break;
    default: EXPECT_EQ(s.getString(c.name, "dflt"), c.wantStr); break;
  }
  if (c.wrongType) {
    ASSERT_EQ(cap.count(LogLevel::Error), 1);
    const std::string line = cap.lines()[0].text;
    EXPECT_NE(line.find(std::string("'") + c.name + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(PrefStore::typeName(c.stored)), std::string::npos) << line;
    EXPECT_NE(line.find(PrefStore::typeName(c.asked)), std::string::npos) << line;
  } else {
    EXPECT_TRUE(cap.lines().empty());
  }
}

TEST_F(PrefStoreTest, TypedReadsConvertNumbersAndRejectOtherTypesBeforeAndAfterReopen) {
  auto s = open();
  ASSERT_TRUE(s->persistent());
  for (const auto& c : kTypedCases) store(*s, c);
  for (const auto& c : kTypedCases) expectRead(*s, c);
  s.reset();
  s = open();
  for (const auto& c : kTypedCases) expectRead(*s, c);
}

TEST_F(PrefStoreTest, MissingKeyGivesTheDefaultQuietly) {
  auto s = open();
  LogCapture cap;
  EXPECT_EQ(s->getInt("nope", 5), 5);
  EXPECT_EQ(s->getFloat("nope", 1.5f), 1.5f);
  EXPECT_EQ(s->getString("nope", "d"), "d");
  EXPECT_EQ(s->getInt("nope"), 0);
  EXPECT_FALSE(s->hasKey("nope"));
  EXPECT_EQ(s->typeOf("nope"), PrefType::None);
  EXPECT_TRUE(cap.lines().empty());
}

TEST_F(PrefStoreTest, SetReplacesValueAndType) {
  auto s = open();
  s->setInt("k", 4);
  s->setString("k", "four");
  EXPECT_EQ(s->typeOf("k"), PrefType::String);
  s->setFloat("k", 4.25f);
  s.reset();
  s = open();
  EXPECT_EQ(s->typeOf("k"), PrefType::Float);
  EXPECT_EQ(s->getFloat("k"), 4.25f);
  EXPECT_EQ(s->keys(), std::vector<std::string>{"k"});
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAllPersist) {
  auto s = open();
  s->setInt("b", 1);
  s->setInt("a", 2);
  s->setString("c", "3");
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"a", "b", "c"}));
  s->deleteKey("b");
  s->deleteKey("never-set");  // harmless
  s.reset();
  s = open();
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(s->hasKey("b"));
  s->deleteAll();
  EXPECT_TRUE(s->keys().empty());
  s.reset();
  s = open();
  EXPECT_TRUE(s->keys().empty());
  s->setInt("after", 9);  // the store still works after clearing
  EXPECT_EQ(s->getInt("after"), 9);
}

TEST_F(PrefStoreTest, KeysAndValuesAreStoredVerbatim) {
  const std::string tricky[] = {"it's", "a'); DROP TABLE prefs; --", "ключ ✓", std::string("nul\0inside", 10), ""};
  auto s = open();
  for (const auto& k : tricky) s->setString(k, k + "|value");
  s.reset();
  s = open();
  EXPECT_EQ(s->keys().size(), std::size(tricky));
  for (const auto& k : tricky) EXPECT_EQ(s->getString(k), k + "|value");
}

TEST_F(PrefStoreTest, WriteSurvivesAKilledProcessWithoutSave) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Log::setEnabled(false);
    PrefStore s(path_);
    s.setInt("coins", 77);
    s.setString("name", "kept");
    ::raise(SIGKILL);
    ::_exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_TRUE(fs::exists(path_ + "-wal"));  // the child never closed or checkpointed
  auto s = open();
  EXPECT_EQ(s->getInt("coins"), 77);
  EXPECT_EQ(s->getString("name"), "kept");
}

TEST_F(PrefStoreTest, SaveMovesWritesIntoTheMainFile) {
  auto s = open();
  s->setInt("level", 12);
  s->save();
  // Only the main file is copied: what is left in the log is lost.
  const fs::path copy = dir_ / "copy.db";
  fs::copy_file(path_, copy);
  PrefStore fromMainFile(copy.string());
  EXPECT_EQ(fromMainFile.getInt("level", -1), 12);
}

struct BadFile {
  const char* name;
  std::function<void(const std::string&)> make;
};

TEST_F(PrefStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  const BadFile cases[] = {
      {"garbage", [](const std::string& p) { writeFile(p, std::string(4096, '\x5a') + "not a database"); }},
      {"damagedHeader",
       [](const std::string& p) { writeFile(p, std::string("SQLite format 3\0", 16) + std::string(2000, '\xff')); }},
      {"foreignLayout",
       [](const std::string& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs(a, b)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(path_);
    const std::string original = readFile(path_);
    {
      LogCapture cap;
      PrefStore s(path_);
      EXPECT_GE(cap.count(LogLevel::Error), 1);
      EXPECT_TRUE(cap.contains("moved aside"));
      EXPECT_TRUE(s.persistent());
      EXPECT_TRUE(s.keys().empty());
      s.setInt("fresh", 1);
    }
    const auto aside = filesStartingWith("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readFile(aside[0]) == original);  // moved untouched
    PrefStore again(path_);
    EXPECT_EQ(again.getInt("fresh"), 1);
  }
}

TEST_F(PrefStoreTest, UnopenableLocationKeepsValuesInMemory) {
  LogCapture cap;
  PrefStore s((dir_ / "missing-folder" / "prefs.db").string());
  EXPECT_FALSE(s.persistent());
  EXPECT_GE(cap.count(LogLevel::Error), 1);
  cap.clear();
  s.setInt("x", 3);
  EXPECT_EQ(s.getInt("x"), 3);
  EXPECT_TRUE(cap.contains("'x'"));
  s.save();  // logs, does not crash
  EXPECT_EQ(cap.count(LogLevel::Error), 2);
}

TEST_F(PrefStoreTest, FailedWriteLogsAndKeepsTheValueInMemory) {
  auto s = open();
  s->setInt("score", 1);
  // Another connection holding the write lock makes the next write fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture cap;
    s->setInt("score", 2);
    EXPECT_EQ(cap.count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.contains("'score'"));
    EXPECT_EQ(s->getInt("score"), 2);
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  s.reset();
  s = open();
  EXPECT_EQ(s->getInt("score"), 1);  // the failed write never reached the file
}

TEST_F(PrefStoreTest, BatchLandsWholeOrNotAtAll) {
  {
    auto s = open();
    s->setInt("coins", 10);
    EXPECT_TRUE(s->batch([&] {
      s->setInt("coins", 60);
      s->setInt("claimed", 1);
    }));
    EXPECT_EQ(s->getInt("coins"), 60);
  }
  // Writes that throw halfway: none of them is kept, in memory or in the file.
  {
    auto s = open();
    LogCapture cap;
    EXPECT_FALSE(s->batch([&] {
      s->setInt("coins", 999);
      s->deleteKey("claimed");
      s->setString("fresh", "x");
      throw std::runtime_error("halfway");
    }));
    EXPECT_GE(cap.count(LogLevel::Error), 1);
    EXPECT_EQ(s->getInt("coins"), 60);
    EXPECT_EQ(s->getInt("claimed"), 1);
    EXPECT_FALSE(s->hasKey("fresh"));
  }
  auto s = open();
  EXPECT_EQ(s->getInt("coins"), 60);
  EXPECT_EQ(s->getInt("claimed"), 1);
  EXPECT_FALSE(s->hasKey("fresh"));
  // Another connection holding the write lock: the batch cannot start and changes nothing.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture cap;
    EXPECT_FALSE(s->batch([&] { s->setInt("coins", 1); }));
    EXPECT_EQ(s->getInt("coins"), 60);
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // A nested batch joins the outer one.
  EXPECT_TRUE(s->batch([&] {
    s->setInt("a", 1);
    EXPECT_TRUE(s->batch([&] { s->setInt("b", 2); }));
  }));
  s.reset();
  s = open();
  EXPECT_EQ(s->getInt("a") + s->getInt("b"), 3);
}

TEST_F(PrefStoreTest, BatchCutByAKilledProcessLeavesNothing) {
  {
    PrefStore s(path_);
    s.setInt("coins", 5);
  }
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Log::setEnabled(false);
    PrefStore s(path_);
    s.batch([&] {
      s.setInt("coins", 500);
      s.setInt("claimed", 1);
      ::raise(SIGKILL);
    });
    ::_exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto s = open();
  EXPECT_EQ(s->getInt("coins"), 5);
  EXPECT_FALSE(s->hasKey("claimed"));
}

}  // namespace
}  // namespace plat
