#include "platform/tween/TweenArgs.h"

#include <cctype>

#include "platform/base/Log.h"

namespace plat {

namespace {
std::string lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}
const char* kindName(TweenArgs::Value::Kind k) {
  switch (k) {
    case TweenArgs::Value::Kind::Number: return "a number";
    case TweenArgs::Value::Kind::Vector: return "a vector";
    case TweenArgs::Value::Kind::Flag: return "a flag";
    case TweenArgs::Value::Kind::Text: return "a text";
    case TweenArgs::Value::Kind::Handle: return "an object";
  }
  return "a value";
}
}  // namespace

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string, Value>> init) {
  for (const auto& [k, v] : init) set(k, v);
}

TweenArgs& TweenArgs::set(const std::string& key, Value v) {
  std::string k = lower(key);
  for (auto& e : entries_) {
    if (e.first == k) {
      e.second = std::move(v);
      return *this;
    }
  }
  entries_.emplace_back(std::move(k), std::move(v));
  return *this;
}

const TweenArgs::Value* TweenArgs::find(const std::string& key) const {
  std::string k = lower(key);
  for (const auto& e : entries_)
    if (e.first == k) return &e.second;
  return nullptr;
}

bool TweenArgs::has(const std::string& key) const { return find(key) != nullptr; }

std::vector<std::string> TweenArgs::keys() const {
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

const TweenArgs::Value* TweenArgs::typed(const std::string& key, Value::Kind k) const {
  const Value* v = find(key);
  if (!v) return nullptr;
  if (v->kind() != k) {
    Log::error("tween table: '", key, "' should be ", kindName(k), ", not ", kindName(v->kind()));
    return nullptr;
  }
  return v;
}

float TweenArgs::number(const std::string& key, float def) const {
  const Value* v = typed(key, Value::Kind::Number);
  return v ? v->number() : def;
}

Vec3 TweenArgs::vector(const std::string& key, const Vec3& def) const {
  const Value* v = find(key);
  if (v && v->kind() == Value::Kind::Number) return {v->number(), v->number(), v->number()};
  v = typed(key, Value::Kind::Vector);
  return v ? v->vector() : def;
}

bool TweenArgs::flag(const std::string& key, bool def) const {
  const Value* v = find(key);
  if (v && v->kind() == Value::Kind::Number) return v->number() != 0;
  v = typed(key, Value::Kind::Flag);
  return v ? v->flag() : def;
}

std::string TweenArgs::text(const std::string& key, const std::string& def) const {
  const Value* v = typed(key, Value::Kind::Text);
  return v ? v->text() : def;
}

Object* TweenArgs::handle(const std::string& key) const {
  const Value* v = typed(key, Value::Kind::Handle);
  return v ? v->handle() : nullptr;
}

}  // namespace plat
