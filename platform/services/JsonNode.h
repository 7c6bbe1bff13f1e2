#pragma once
// JsonNode: a read-only view of one value of a parsed JSON document. Members
// keep document order and are read by position or by name; values read as
// text (a string unchanged, true "True", false "False"). Reading a missing
// member, a bad index or a malformed document gives an invalid node carrying
// the error; reads through an invalid node stay invalid and never crash.
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plat {

/// Kind of a JSON value (Invalid: a failed read).
enum class JsonKind { Invalid, Null, Boolean, Number, String, Array, Object };

class JsonNode {
 public:
  /// Deepest nesting parse accepts.
  static constexpr int kMaxDepth = 256;

  /// An invalid node.
  JsonNode() = default;
  /// Parses text; an invalid node with error() when it is not one well-formed JSON value.
  static JsonNode parse(const std::string& text);
  /// Why text must not reach a JSON parser: a NUL byte (parsers stop there and ignore the
  /// rest) or nesting deeper than kMaxDepth; empty when it may be parsed. Every JSON reader checks it.
  static std::string refusal(const std::string& text);

  /// Whether the node holds a value.
  bool valid() const { return node_ != nullptr; }
  /// Why the node is invalid (empty when valid).
  const std::string& error() const { return error_; }
  /// Kind of the value.
  JsonKind kind() const;
  /// Whether it is JSON null.
  bool isNull() const { return kind() == JsonKind::Null; }
  /// Elements of an array or members of an object; 0 otherwise.
  size_t size() const;
  /// Element index of an array, or the value of member index of an object (document order).
  JsonNode at(size_t index) const;
  /// Name of member index of an object; empty otherwise.
  std::string keyAt(size_t index) const;
  /// Value of the member called name (the last one when repeated).
  JsonNode member(const std::string& name) const;
  /// Whether an object has a member called name.
  bool hasMember(const std::string& name) const;
  /// The value as text: strings unchanged, "True"/"False", numbers as written, "null", containers as JSON.
  std::string text() const;

 private:
  JsonNode(std::shared_ptr<const nlohmann::ordered_json> doc, const nlohmann::ordered_json* node)
      : doc_(std::move(doc)), node_(node) {}
  JsonNode fail(std::string why) const;

  std::shared_ptr<const nlohmann::ordered_json> doc_;  // keeps the tree alive
  const nlohmann::ordered_json* node_ = nullptr;       // the value inside doc_
  std::string error_;
};

}  // namespace plat
