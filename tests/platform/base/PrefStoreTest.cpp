// Preference store: typed values and numeric conversion, wrong-typed reads,
// replacement, deletion, persistence across reopen and a killed process,
// save() reaching the main file, unreadable files, damaged rows and bit flips,
// older stores without checksums, empty files, folders that cannot be written,
// failing writes, and batches that land whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// Gives each test an empty folder and the path of a store file in it. Tests that reopen the store
// call reset() first: a plain s = open() would build the second store while the first still held
// the file, and the values read could not be said to have survived a close.
class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one program.
    dir_ = fs::temp_directory_path() /
           ("plat-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run may still be here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
    Log::setDefaultSinkEnabled(false);
  }
  void TearDown() override {
    Log::setDefaultSinkEnabled(true);
    std::error_code ec;
    // The error_code form reports a failed cleanup without throwing.
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<PrefStore> open() { return std::make_unique<PrefStore>(path_); }
  // Files in the folder whose name starts with prefix.
  std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
    // Directory order is unspecified, so callers that need one certain file choose it by name.
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    }
    return out;
  }
  static std::string readFile(const fs::path& p) {
    // Binary mode, as the results are compared byte for byte with earlier snapshots. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Runs body in a child process (gtest checks inside count there); true when it passed.
  static bool inChild(const std::function<void()>& body) {
    // The result travels in the exit status. A child killed by a signal did not exit normally, so
    // WIFEXITED is false and the function returns false; the test of the read-only folder counts
    // on that for its killed writer. _exit skips the destructors and exit handlers the child
    // inherited from the test program.
    const pid_t child = ::fork();
    if (child == 0) {
      body();
      ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // Runs SQL on the store file through a plain connection.
  void sql(const std::string& text) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
  }

  fs::path dir_;
  std::string path_;
};

// One write and one read of it. The name also serves as the key, so all cases can live in one
// store without overwriting each other. Numbers are held as double, which represents each int and
// each float exactly.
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

// Rows marked wrongType expect the defaults that expectRead passes in: -1 for numbers and "dflt"
// for strings. The others expect a conversion: 2.9 read as int gives 2, -2.9 gives -2, and 1e20 is
// far above the int range and gives INT_MAX. INT_MIN is a power of two, so it passes through float
// unchanged.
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

// Reads one case back and checks the log as well as the value: a wrong-typed read gives exactly
// one error, an allowed conversion gives none. typeOf must name the stored type whatever type is
// asked for.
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
    // ASSERT, not EXPECT, because the next line takes the first captured line and there must be
    // one.
    ASSERT_EQ(cap.count(LogLevel::Error), 1);
    const std::string line = cap.lines()[0].text;
    // The message has to name the key in quotes, the type found and the type asked for, so that
    // the log alone tells which read went wrong.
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
  // All cases are stored before the first read, so a write that disturbed another key would show.
  // The second round of reads goes through a new store and so can only see what reached the file.
  for (const auto& c : kTypedCases) store(*s, c);
  for (const auto& c : kTypedCases) expectRead(*s, c);
  s.reset();
  s = open();
  for (const auto& c : kTypedCases) expectRead(*s, c);
}

TEST_F(PrefStoreTest, MissingKeyGivesTheDefaultQuietly) {
  auto s = open();
  // Opened after the store, so that only lines from the reads are counted.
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
  // Three writes to one key leave one entry, and the last of them decides the type as well as the
  // value.
  EXPECT_EQ(s->keys(), std::vector<std::string>{"k"});
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAllPersist) {
  auto s = open();
  s->setInt("b", 1);
  s->setInt("a", 2);
  s->setString("c", "3");
  // Written as b, a, c but listed in sorted order. The extra parentheses keep the macro from
  // splitting the braced list at its commas.
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"a", "b", "c"}));
  s->deleteKey("b");
  s->deleteKey("never-set");  // harmless
  s.reset();
  s = open();
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(s->hasKey("b"));
  s->deleteAll();
  // Checked before and after the reopen: the first shows that memory was cleared, the second that
  // the file was.
  EXPECT_TRUE(s->keys().empty());
  s.reset();
  s = open();
  EXPECT_TRUE(s->keys().empty());
  s->setInt("after", 9);  // the store still works after clearing
  EXPECT_EQ(s->getInt("after"), 9);
}

TEST_F(PrefStoreTest, KeysAndValuesAreStoredVerbatim) {
  // These break a store that pastes keys into SQL text or treats them as C strings. The length 10
  // is given because a string built from the literal alone would stop at the nul, after three
  // characters.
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
    // The child shares the parent's output, so it keeps quiet.
    Log::setEnabled(false);
    PrefStore s(path_);
    // No save() follows and SIGKILL cannot be handled, so neither a destructor nor a close runs.
    // The values survive only if each set has committed by the time it returns.
    s.setInt("coins", 77);
    s.setString("name", "kept");
    ::raise(SIGKILL);
    ::_exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Shows that the child died by the signal. Had it reached _exit(3), the store might have been
  // left in another state than the one under test.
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
  // Copied while the store is still open, since closing it would also move the log into the main
  // file and hide a save() that did nothing.
  fs::copy_file(path_, copy);
  PrefStore fromMainFile(copy.string());
  EXPECT_EQ(fromMainFile.getInt("level", -1), 12);
}

// A way to spoil the store file. The function gets the path and leaves the bad file there, with
// its log where the case needs one.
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
         // A sound database that opens without error; only its columns are wrong, so the store has
         // to look at the table layout to reject it.
         sqlite3_exec(db, "CREATE TABLE prefs(a, b)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"foreignLayoutInTheLog",
       [](const std::string& p) {
         // The layout lives only in the write-ahead log: closing a connection
         // normally would copy it into the file.
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2)", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(path_);
    // Both files are read before the store opens, because opening may change or move them.
    const std::string original = readFile(path_);
    const bool hasLog = fs::exists(path_ + "-wal");
    const std::string originalLog = hasLog ? readFile(path_ + "-wal") : "";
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
    // With a log: the file, its log and its shared-memory index, moved together.
    ASSERT_EQ(aside.size(), hasLog ? 3u : 1u);
    // The smallest name is the main file: a name sorts before the same name with "-shm" or "-wal"
    // added.
    const fs::path asideFile = *std::min_element(aside.begin(), aside.end());  // the name without a suffix
    // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of raw bytes, as
    // EXPECT_EQ would.
    EXPECT_TRUE(readFile(asideFile) == original);  // moved untouched
    if (hasLog) {
      EXPECT_TRUE(readFile(asideFile.string() + "-wal") == originalLog);
    }
    PrefStore again(path_);
    EXPECT_EQ(again.getInt("fresh"), 1);
  }
}

TEST_F(PrefStoreTest, UnopenableLocationKeepsValuesInMemory) {
  LogCapture cap;
  // SQLite creates a missing file but not a missing folder, so this open must fail.
  PrefStore s((dir_ / "missing-folder" / "prefs.db").string());
  EXPECT_FALSE(s.persistent());
  EXPECT_GE(cap.count(LogLevel::Error), 1);
  cap.clear();
  s.setInt("x", 3);
  EXPECT_EQ(s.getInt("x"), 3);
  EXPECT_TRUE(cap.contains("'x'"));
  s.save();  // logs, does not crash
  // Counted since the clear: the set and the save come to two errors together, and reading the
  // value back adds none.
  EXPECT_EQ(cap.count(LogLevel::Error), 2);
}

TEST_F(PrefStoreTest, FailedWriteLogsAndKeepsTheValueInMemory) {
  auto s = open();
  s->setInt("score", 1);
  // Another connection holding the write lock makes the next write fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // The lock stops other writers until the ROLLBACK below, so the store's own write is refused.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture cap;
    s->setInt("score", 2);
    EXPECT_EQ(cap.count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.contains("'score'"));
    // Memory takes the new value even though the write failed, so the running program goes on with
    // 2 while the file still holds 1.
    EXPECT_EQ(s->getInt("score"), 2);
  }
  // Released before the reopen, so that the new store does not meet the lock.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  s.reset();
  s = open();
  EXPECT_EQ(s->getInt("score"), 1);  // the failed write never reached the file
}

TEST_F(PrefStoreTest, FailedWriteTellsTheCallerAndKeepsTheValueInMemory) {
  auto s = open();
  EXPECT_TRUE(s->setInt("score", 1));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture quiet;
    EXPECT_FALSE(s->setInt("score", 2));
    EXPECT_FALSE(s->setFloat("speed", 1.5f));
    EXPECT_FALSE(s->setString("name", "x"));
    EXPECT_FALSE(s->deleteKey("score"));
    EXPECT_FALSE(s->deleteAll());
    // The failed deletes still took effect in memory, just as failed sets do: the keys are gone
    // here although the file keeps its rows.
    EXPECT_TRUE(s->keys().empty());
    EXPECT_FALSE(s->setInt("late", 3));
    EXPECT_EQ(s->getInt("late"), 3);
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Writes and saves succeed again once the lock is gone, so a refused write must not switch the
  // store to memory for good.
  EXPECT_TRUE(s->setInt("after", 4));
  EXPECT_TRUE(s->save());
}

TEST_F(PrefStoreTest, AFullDiskFailsTheWriteVisiblyToTheCallerOnly) {
  {
    // Closed before the fork, because an SQLite connection must not be carried into a child
    // process.
    auto s = open();
    s->setInt("coins", 5);
  }
  // A file-size limit makes every write past it fail as a full disk does.
  EXPECT_TRUE(inChild([&] {
    Log::setDefaultSinkEnabled(false);
    PrefStore s(path_);
    ::signal(SIGXFSZ, SIG_IGN);
    // Set after the store is open, and in a child, because an ordinary process cannot raise a hard
    // limit again and the later tests would inherit it. SIGXFSZ is ignored first; by default it
    // would kill the child instead of letting the write return an error. The value of 512 KiB
    // cannot fit under 64 KiB.
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string big(512 * 1024, 'b');
    LogCapture cap;
    EXPECT_FALSE(s.setString("big", big));
    EXPECT_EQ(s.getString("big"), big) << "kept in memory for the rest of the run";
    EXPECT_EQ(cap.count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.contains("'big'"));
  }));
  auto s = open();
  EXPECT_EQ(s->getInt("coins"), 5);
  // Whatever part of the large value reached the disk was never committed, so the reopened store
  // must not show it.
  EXPECT_FALSE(s->hasKey("big"));
}

// A row changed behind the store's back, the way a flipped bit would change it.
struct DamageCase {
  const char* name;
  const char* sql;
};

TEST_F(PrefStoreTest, ARowFailingItsCheckReadsAsMissingAndTheRestIsKept) {
  // Each case spoils one row in one way: the value, its storage class, the type code, the checksum
  // or the key. Together they require the check to cover all of these, for int, float and string
  // rows alike. A NULL checksum must count as damage too, not as a row from a store that had none.
  const DamageCase cases[] = {
      {"intValue", "UPDATE prefs SET value = 8 WHERE key = 'victim'"},
      {"intStoredAsText", "UPDATE prefs SET value = '7' WHERE key = 'victim'"},
      {"typeCode", "UPDATE prefs SET type = 2 WHERE key = 'victim'"},
      {"unknownType", "UPDATE prefs SET type = 9 WHERE key = 'victim'"},
      {"checksum", "UPDATE prefs SET checksum = checksum + 1 WHERE key = 'victim'"},
      {"noChecksum", "UPDATE prefs SET checksum = NULL WHERE key = 'victim'"},
      {"key", "UPDATE prefs SET key = 'victin' WHERE key = 'victim'"},
      {"floatValue", "UPDATE prefs SET value = 2.75 WHERE key = 'speed'"},
      {"stringValue", "UPDATE prefs SET value = 'Bob' WHERE key = 'name'"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      auto s = open();
      s->setInt("victim", 7);
      s->setInt("coins", 40);
      s->setFloat("speed", 1.25f);
      s->setString("name", "Ann");
    }
    sql(c.sql);
    // Taken after the change and before the store opens, so it is what the copy set aside has to
    // equal.
    const std::string damaged = readFile(path_);
    {
      LogCapture cap;
      auto s = open();
      EXPECT_EQ(cap.count(LogLevel::Error), 2) << "the row, and the copy set aside";
      EXPECT_TRUE(cap.contains("damaged"));
      EXPECT_TRUE(s->persistent());
      // Adds four comparisons, each 1 or 0. The defaults differ from both the stored and the
      // damaged values, so a row counts only when it reads back unchanged. The sum 3 fits every
      // case, whichever row was hit.
      const int kept = (s->getInt("victim", -1) == 7) + (s->getInt("coins", -1) == 40) +
                       (s->getFloat("speed", -1) == 1.25f) + (s->getString("name", "?") == "Ann");
      EXPECT_EQ(kept, 3) << "exactly the damaged row reads as missing";
      EXPECT_FALSE(s->hasKey("victin"));
    }
    const auto aside = filesStartingWith("prefs.db.corrupt-");
    // Stops here when nothing was set aside, as the smallest element of an empty list cannot be
    // dereferenced.
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(readFile(*std::min_element(aside.begin(), aside.end())) == damaged) << "copied before any write";
    LogCapture cap;
    auto again = open();
    // The first open must have removed the bad row from the file; otherwise each start would
    // report it and set aside another copy.
    EXPECT_EQ(cap.count(LogLevel::Error), 0) << "the damaged row is gone from the file";
    EXPECT_EQ(again->keys().size(), 3u);
  }
}

TEST_F(PrefStoreTest, NoSingleBitFlipOpensWithAChangedValue) {
  {
    auto s = open();
    for (int i = 0; i < 12; ++i) s->setInt("count" + std::to_string(i), 1000 + i);
    s->setFloat("volume", 0.75f);
    s->setString("player", "Sam the screw sorter");
  }
  const std::string pristine = readFile(path_);
  // With no log left, the main file holds all 14 values, so the flips below can reach them.
  ASSERT_FALSE(fs::exists(path_ + "-wal"));
  int flips = 0, noticed = 0;
  // The step of 29 shares no factor with 8, so the bit chosen by at % 8 takes all eight positions
  // in turn: bytes 0, 29, 58 and 87 have bits 0, 5, 2 and 7 flipped.
  for (size_t at = 0; at < pristine.size(); at += 29) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string bytes = pristine;
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (at % 8)));
    writeFile(path_, bytes);
    LogCapture cap;
    PrefStore s(path_);
    ++flips;
    // Adds 1 when the open logged an error. Not every flip has to be noticed, as some may fall on
    // bytes that hold no data; the strict rule is the one on values below.
    noticed += cap.count(LogLevel::Error) > 0;
    for (int i = 0; i < 12; ++i) {
      const int v = s.getInt("count" + std::to_string(i), -1);
      // Two results are allowed, the original or the default. Any third number would mean that
      // damage was passed on as real data.
      EXPECT_TRUE(v == 1000 + i || v == -1) << "byte " << at << ": count" << i << " = " << v;
    }
    const float volume = s.getFloat("volume", -1);
    EXPECT_TRUE(volume == 0.75f || volume == -1) << "byte " << at << ": volume = " << volume;
    const std::string player = s.getString("player", "-");
    EXPECT_TRUE(player == "Sam the screw sorter" || player == "-") << "byte " << at << ": player = " << player;
    // A flip in a key must not bring up a new name either, so the listing is checked as well as
    // the reads.
    for (const std::string& k : s.keys())
      EXPECT_TRUE(k.rfind("count", 0) == 0 || k == "volume" || k == "player") << "byte " << at << ": key " << k;
  }
  // More than 100 flips means a file of over 2900 bytes; this guards against a loop that tested
  // almost nothing.
  EXPECT_GT(flips, 100);
  EXPECT_GT(noticed, 0);
}

TEST_F(PrefStoreTest, AStoreWithoutChecksumsIsConvertedAndKeepsItsValues) {
  // The three-column table has no place for checksums. Its type codes 1, 2 and 3 read back below
  // as int, float and string, while 7 matches none of them.
  sql("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
      "INSERT INTO prefs VALUES('level', 1, 12), ('volume', 2, 0.5), ('name', 3, 'Old'), ('odd', 7, 1)");
  {
    LogCapture cap;
    auto s = open();
    EXPECT_EQ(s->getInt("level"), 12);
    EXPECT_EQ(s->getFloat("volume"), 0.5f);
    EXPECT_EQ(s->getString("name"), "Old");
    EXPECT_FALSE(s->hasKey("odd")) << "a row of no known type is dropped";
    // A write after the conversion, so that the second open checks a converted row and a newly
    // written one alike.
    EXPECT_TRUE(s->setInt("level", 13));
  }
  // Converted: rows now carry checksums, so a changed row is caught.
  sql("UPDATE prefs SET value = 'New' WHERE key = 'name'");
  LogCapture cap;
  auto s = open();
  // The write made after the conversion passes its check, and so does the untouched volume row;
  // only the row changed from outside is refused.
  EXPECT_EQ(s->getInt("level"), 13);
  EXPECT_EQ(s->getFloat("volume"), 0.5f);
  EXPECT_FALSE(s->hasKey("name"));
  EXPECT_TRUE(cap.contains("'name'"));
}

TEST_F(PrefStoreTest, AZeroLengthFileIsReportedAsAnEmptyStore) {
  // SQLite takes a file of zero bytes for a new, empty database, so no call would fail by itself.
  // The store has to notice the case to report it.
  writeFile(path_, "");
  LogCapture cap;
  auto s = open();
  EXPECT_EQ(cap.count(LogLevel::Error), 1);
  EXPECT_TRUE(cap.contains("empty store"));
  EXPECT_TRUE(s->persistent());
  EXPECT_TRUE(s->keys().empty());
  EXPECT_TRUE(s->setInt("fresh", 2));
  s.reset();
  cap.clear();
  // The temporary store lives until the end of this statement, and its open must log nothing
  // because the file now has content.
  EXPECT_EQ(open()->getInt("fresh"), 2);
  EXPECT_EQ(cap.count(LogLevel::Error), 0);
}

TEST_F(PrefStoreTest, AFolderThatCannotBeWrittenLoadsTheStoreReadOnly) {
  struct Case {
    const char* name;
    bool killedWriter;  // the last writer left its log behind
  };
  for (const Case& c : {Case{"closedStore", false}, Case{"logLeftBehind", true}}) {
    SCOPED_TRACE(c.name);
    // Makes the folder writable for its owner again, since files cannot be deleted from a folder
    // without write permission.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (c.killedWriter) {
      // False is the wanted result: the child dies by SIGKILL before it can exit normally, and so
      // leaves its log behind.
      ASSERT_FALSE(inChild([&] {
        PrefStore s(path_);
        s.setInt("coins", 77);
        s.setString("name", "kept");
        ::raise(SIGKILL);
      }));
      ASSERT_TRUE(fs::exists(path_ + "-wal"));
    } else {
      auto s = open();
      s->setInt("coins", 77);
      s->setString("name", "kept");
    }
    const std::string before = readFile(path_);
    // Read and enter only: SQLite cannot create or remove its log files in such a folder. The loop
    // after this takes write permission from the files as well.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    for (const auto& e : fs::directory_iterator(dir_))
      fs::permissions(e.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(inChild([&] {
      // The group is changed first, because the right to change it is gone once the user id has
      // been dropped. It happens in a child since the drop cannot be undone, and the parent still
      // has to clean up.
      if (::geteuid() == 0) {  // permissions bind only an ordinary user
        ASSERT_EQ(::setgid(65534), 0);
        ASSERT_EQ(::setuid(65534), 0);
      }
      LogCapture cap;
      PrefStore s(path_);
      EXPECT_TRUE(s.readOnly());
      EXPECT_FALSE(s.persistent());
      EXPECT_TRUE(cap.contains("changes are kept in memory")) << (cap.lines().empty() ? "" : cap.lines()[0].text);
      EXPECT_EQ(s.getInt("coins"), 77);
      EXPECT_EQ(s.getString("name"), "kept");
      // The set reports false because nothing reaches the file, yet the new value is there for
      // later reads.
      EXPECT_FALSE(s.setInt("coins", 78));
      EXPECT_EQ(s.getInt("coins"), 78);
    }));
    EXPECT_TRUE(readFile(path_) == before);
    // A store that cannot be written is not a damaged one: the file stays as it was and no copy is
    // set aside.
    EXPECT_TRUE(filesStartingWith("prefs.db.corrupt-").empty());
    // Undone at the end of each round, so that TearDown can delete the folder too.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
  }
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
    // The exception stops inside batch(), which logs it and returns false. Memory has to go back
    // along with the file: coins from 999 to 60, claimed present again and fresh gone.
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
  // Repeats the checks on a new store, as the block above could be answered from memory alone.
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
    // Differs from a single set, which keeps its value in memory when the write is refused: here
    // coins stays 60, so memory and file still agree.
    EXPECT_FALSE(s->batch([&] { s->setInt("coins", 1); }));
    EXPECT_EQ(s->getInt("coins"), 60);
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // A nested batch joins the outer one.
  EXPECT_TRUE(s->batch([&] {
    s->setInt("a", 1);
    // The inner call reports success while the outer batch is still open. The sum 1 + 2 = 3 after
    // the reopen shows that both writes landed.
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
    // The kill comes after both writes but before the batch returns, so nothing has been
    // committed.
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
  // SQLite ignores log entries that no commit follows, so the reopened store sees the value from
  // before the batch.
  EXPECT_EQ(s->getInt("coins"), 5);
  EXPECT_FALSE(s->hasKey("claimed"));
}

TEST_F(PrefStoreTest, ASaveAskedForInsideABatchRunsAfterItsCommit) {
  auto s = open();
  LogCapture cap;
  EXPECT_TRUE(s->batch([&] {
    s->setInt("coins", 7);
    // The log cannot be moved into the main file while a transaction is writing, so save() inside
    // a batch only notes the request and returns true. The set after it still belongs to the same
    // batch.
    EXPECT_TRUE(s->save());
    s->setInt("claimed", 1);
  }));
  // A save tried at once, within the transaction, would have failed and logged an error.
  EXPECT_EQ(cap.count(LogLevel::Error), 0);
  s.reset();
  s = open();
  EXPECT_EQ(s->getInt("coins"), 7);
  EXPECT_EQ(s->getInt("claimed"), 1);
}

}  // namespace
}  // namespace plat
