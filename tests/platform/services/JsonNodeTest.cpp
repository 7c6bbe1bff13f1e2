// The JSON reader: the remote settings shape read by position and by name,
// values as text, errors as invalid nodes, and malformed input that never crashes.
#include <gtest/gtest.h>

#include <random>

#include "platform/services/JsonNode.h"

namespace plat {
namespace {

// The tests read this by position, so the order of entries and members matters. The values mix
// text, booleans and a number, one entry has a third member, and the last has a null key.
const char* kSettingsDoc = R"({
  "Sheet1": [
    {"mkey": "AppVersion", "mvalues": "1.2"},
    {"mkey": "shareButton", "mvalues": true},
    {"mkey": "showlbbtns", "mvalues": false, "extra": 1},
    {"mkey": "IsLandscape", "mvalues": 3.5},
    {"mkey": null, "mvalues": "x"}
  ],
  "ignored": {}
})";

TEST(JsonNode, ReadsTheRemoteSettingsShapeInDocumentOrder) {
  JsonNode doc = JsonNode::parse(kSettingsDoc);
  ASSERT_TRUE(doc.valid()) << doc.error();
  // An object can be read by position like an array: keyAt() gives the member's name and at() its
  // value.
  EXPECT_EQ(doc.keyAt(0), "Sheet1");
  JsonNode list = doc.at(0);
  ASSERT_EQ(list.kind(), JsonKind::Array);
  ASSERT_EQ(list.size(), 5u);
  std::vector<std::pair<std::string, std::string>> pairs;
  // Stops before the fifth entry, whose key is null and is checked separately. Values of other
  // types become text: true reads as True and 3.5 as 3.5.
  for (size_t i = 0; i < 4; ++i) pairs.emplace_back(list.at(i).member("mkey").text(), list.at(i).member("mvalues").text());
  EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{
                       {"AppVersion", "1.2"}, {"shareButton", "True"}, {"showlbbtns", "False"}, {"IsLandscape", "3.5"}}));
  EXPECT_TRUE(list.at(4).member("mkey").isNull());
  EXPECT_EQ(list.at(2).keyAt(2), "extra");
}

TEST(JsonNode, ARootArrayWorksTheSameWay) {
  JsonNode doc = JsonNode::parse(R"([[{"mkey":"a","mvalues":"b"}]])");
  EXPECT_EQ(doc.at(0).at(0).member("mvalues").text(), "b");
}

TEST(JsonNode, MissingMembersAndBadIndicesAreInvalidNodesWithAReason) {
  // The root node is a temporary that is gone after this statement, so a child node has to stay
  // usable without it.
  JsonNode list = JsonNode::parse(kSettingsDoc).at(0);
  struct Case {
    JsonNode node;
    const char* reason;
  };
  const Case cases[] = {
      {list.at(0).member("nope"), "no member 'nope'"},
      {list.at(9), "index 9 is out of range"},
      {list.at(0).member("mkey").at(0), "has no entries"},
      {list.member("mkey"), "has no member 'mkey'"},
      {list.at(9).member("mkey").at(3), "index 9"},  // the first failure is kept
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.node.valid());
    EXPECT_EQ(c.node.kind(), JsonKind::Invalid);
    // An invalid node reads as empty text, so a chain of lookups can be checked once at its end.
    EXPECT_EQ(c.node.text(), "");
    EXPECT_NE(c.node.error().find(c.reason), std::string::npos) << c.node.error();
  }
}

TEST(JsonNode, MalformedDocumentsAreRejected) {
  // The inputs cover empty and cut-off text, a missing value or colon, a second document, an
  // unknown escape and a trailing comma.
  for (const char* bad : {"", "{", "{\"a\":}", "[1,2", "{\"a\" 1}", "tru", "{} {}", "\"\\x\"", "[1,]"}) {
    JsonNode n = JsonNode::parse(bad);
    EXPECT_FALSE(n.valid()) << bad;
    EXPECT_FALSE(n.error().empty()) << bad;
  }
  // Each bracket opens one more level. A reader that recursed without a limit could exhaust the
  // stack here.
  std::string deep(100000, '[');
  EXPECT_FALSE(JsonNode::parse(deep).valid());
  // The brackets are balanced, so depth is the only thing that can fail: one level above kMaxDepth
  // is refused, and exactly kMaxDepth is accepted below.
  EXPECT_FALSE(JsonNode::parse(std::string(JsonNode::kMaxDepth + 1, '[') + std::string(JsonNode::kMaxDepth + 1, ']')).valid());
  EXPECT_TRUE(JsonNode::parse(std::string(JsonNode::kMaxDepth, '[') + std::string(JsonNode::kMaxDepth, ']')).valid());
}

TEST(JsonNode, TextWithANulByteIsRefusedNotReadUpToIt) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after the NUL, which a plain literal converted to a string would
  // lose. The NUL stands after the document, at its end, before it and inside a value.
  for (const std::string& text : {"{\"a\":1}\0garbage"s, "{\"a\":1}\0"s, "\0{\"a\":1}"s, "{\"a\":\"x\0y\"}"s}) {
    JsonNode n = JsonNode::parse(text);
    EXPECT_FALSE(n.valid()) << n.text();
    EXPECT_NE(n.error().find("NUL byte"), std::string::npos) << n.error();
  }
}

// Reads every node of a tree through the reader's interface, including one
// entry past the end of each container; returns the number of valid nodes.
size_t walk(const JsonNode& n, int depth = 0) {
  (void)n.text();
  (void)n.keyAt(0);
  (void)n.member("mkey").text();
  // The reads above run on invalid nodes too and must do no harm. Returning 0 here ends the
  // recursion at such a node.
  if (!n.valid() || depth > 300) return 0;
  size_t count = 1;
  for (size_t i = 0; i < n.size(); ++i) count += walk(n.at(i), depth + 1);
  // The index equal to the size is the first one past the end; for a node without entries that is
  // 0.
  EXPECT_FALSE(n.at(n.size()).valid());
  return count;
}

TEST(JsonNode, RandomAndTruncatedDocumentsNeverCrash) {
  // The seed is fixed and the standard defines this generator's sequence, so each run builds the
  // same texts and a failure can be repeated.
  std::mt19937 rng(20240611);
  const std::string doc = kSettingsDoc;
  const std::string alphabet = "{}[]\":,truefalsnl0123456789.-eE \\\xff\x01mkeyvalues";
  int accepted = 0, rejected = 0;
  for (int i = 0; i < 300; ++i) {
    std::string text;
    switch (i % 3) {
      // The length is at most one less than the document's, so the closing brace is always lost
      // and the text cannot be complete.
      case 0: text = doc.substr(0, rng() % doc.size()); break;  // truncated
      case 1:                                                      // mutated
        text = doc;
        // Two of the four changes may hit the same place, and a change may leave the text
        // well-formed, so a mutated document can still be accepted. That is why both outcomes are
        // handled below.
        for (int k = 0; k < 4; ++k) text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
        break;
      default:  // random
        // Builds 0 to 63 characters, so empty text can occur as well.
        for (size_t k = 0, n = rng() % 64; k < n; ++k) text += alphabet[rng() % alphabet.size()];
    }
    JsonNode n = JsonNode::parse(text);
    if (n.valid()) {
      ++accepted;
      EXPECT_GE(walk(n), 1u);
    } else {
      ++rejected;
      EXPECT_FALSE(n.error().empty());
      EXPECT_EQ(walk(n), 0u);
    }
  }
  // The 100 truncated texts are all rejected, so this asks for more than 150 rejections among the
  // 200 mutated and random ones.
  EXPECT_GT(rejected, 250);
}

}  // namespace
}  // namespace plat
