/*
 * Wraps a parsed JSON tree in small nodes that share ownership of the document and point at one
 * value inside it. Text passes refusal before the parser sees it, and parse turns parser
 * exceptions into an invalid node. Reads on a node return a new node, either a child sharing the
 * same tree or one made by fail, so a chain of reads needs only one validity check at its end.
 */
#include "platform/services/JsonNode.h"

#include <nlohmann/json.hpp>

namespace plat {

namespace {

using Json = nlohmann::ordered_json;

// Nesting depth of text outside strings; stops counting past limit.
bool tooDeep(const std::string& text, int limit) {
  // Brackets count only outside strings, and a backslash shields the next character, so an escaped
  // quote does not end a string. With limit 2, the text "[[[" is refused at its third bracket.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') --depth;
  }
  return false;
}

}  // namespace

std::string JsonNode::refusal(const std::string& text) {
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) return "text holds a NUL byte at offset " + std::to_string(nul);
  if (tooDeep(text, kMaxDepth)) return "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
  return {};
}

JsonNode JsonNode::parse(const std::string& text) {
  JsonNode out;
  out.error_ = refusal(text);
  if (!out.error_.empty()) return out;
  auto doc = std::make_shared<Json>();
  try {
    *doc = Json::parse(text);
  } catch (const Json::exception& e) {
    out.error_ = std::string("malformed JSON: ") + e.what();
    return out;
  }
  // The raw pointer is taken before doc is moved into the node; moving the shared_ptr leaves the
  // tree at the same address.
  const Json* root = doc.get();
  return JsonNode(std::move(doc), root);
}

JsonNode JsonNode::fail(std::string why) const {
  JsonNode out;
  // An already invalid node passes on its own error, so a chain of reads reports the first failure
  // and not the last.
  out.error_ = valid() ? std::move(why) : error_;
  return out;
}

JsonKind JsonNode::kind() const {
  if (!node_) return JsonKind::Invalid;
  switch (node_->type()) {
    case Json::value_t::null: return JsonKind::Null;
    case Json::value_t::boolean: return JsonKind::Boolean;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return JsonKind::Number;
    case Json::value_t::string: return JsonKind::String;
    case Json::value_t::array: return JsonKind::Array;
    case Json::value_t::object: return JsonKind::Object;
    default: return JsonKind::Invalid;
  }
}

size_t JsonNode::size() const {
  return node_ && (node_->is_array() || node_->is_object()) ? node_->size() : 0;
}

JsonNode JsonNode::at(size_t index) const {
  if (!node_) return fail("");
  // size() is 0 for strings, numbers, booleans and null, so any index on them lands here and gets
  // the "has no entries" message. Index 3 of a three-element array is out of range.
  if (index >= size())
    return fail(node_->is_array() || node_->is_object()
                    ? "index " + std::to_string(index) + " is out of range (size " + std::to_string(size()) + ")"
                    : "a " + std::string(node_->type_name()) + " has no entries");
  if (node_->is_array()) return JsonNode(doc_, &(*node_)[index]);
  const auto& members = node_->get_ref<const Json::object_t&>();
  // The ordered object stores its members as a sequence of pairs, which allows stepping straight
  // to a position; the same holds in keyAt.
  return JsonNode(doc_, &(members.begin() + static_cast<std::ptrdiff_t>(index))->second);
}

std::string JsonNode::keyAt(size_t index) const {
  if (!node_ || !node_->is_object() || index >= node_->size()) return {};
  const auto& members = node_->get_ref<const Json::object_t&>();
  return (members.begin() + static_cast<std::ptrdiff_t>(index))->first;
}

JsonNode JsonNode::member(const std::string& name) const {
  if (!node_) return fail("");
  if (!node_->is_object()) return fail("a " + std::string(node_->type_name()) + " has no member '" + name + "'");
  auto it = node_->find(name);
  if (it == node_->end()) return fail("no member '" + name + "'");
  return JsonNode(doc_, &*it);
}

bool JsonNode::hasMember(const std::string& name) const {
  return node_ && node_->is_object() && node_->contains(name);
}

std::string JsonNode::text() const {
  if (!node_) return {};
  if (node_->is_string()) return node_->get_ref<const std::string&>();
  if (node_->is_boolean()) return node_->get<bool>() ? "True" : "False";
  // Compact output without line breaks. Bytes that are not valid UTF-8 are replaced, where the
  // default handler would throw. JSON null gives "null", while an invalid node gives an empty
  // string.
  return node_->dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace plat
