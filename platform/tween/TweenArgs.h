#pragma once
// TweenArgs: the table of named values a table-driven tween is described by,
// e.g. {{"scale", Vec3(1, 1, 1)}, {"time", 0.5f}, {"easetype", "easeOutBack"}}.
// Keys ignore letter case. Values are numbers, vectors, flags, texts or
// object handles; reading a key as the wrong kind logs and gives the default.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {

class TweenArgs {
 public:
  /// One value of the table.
  class Value {
   public:
    enum class Kind { Number, Vector, Flag, Text, Handle };
    Value(int v) : kind_(Kind::Number), number_(static_cast<float>(v)) {}
    Value(float v) : kind_(Kind::Number), number_(v) {}
    Value(double v) : kind_(Kind::Number), number_(static_cast<float>(v)) {}
    Value(bool v) : kind_(Kind::Flag), flag_(v) {}
    Value(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    Value(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    Value(const Vec3& v) : kind_(Kind::Vector), vector_(v) {}
    Value(Object* o) : kind_(Kind::Handle), handle_(o) {}
    Value(const RefBase& r) : kind_(Kind::Handle), handle_(r.object()) {}
    Kind kind() const { return kind_; }
    float number() const { return number_; }          ///< a Number
    const Vec3& vector() const { return vector_; }    ///< a Vector
    bool flag() const { return flag_; }               ///< a Flag
    const std::string& text() const { return text_; } ///< a Text
    Object* handle() const { return handle_.get(); }  ///< a Handle (null once destroyed)

   private:
    Kind kind_;
    float number_ = 0;
    Vec3 vector_;
    bool flag_ = false;
    std::string text_;
    Ref<Object> handle_;
  };

  TweenArgs() = default;
  TweenArgs(std::initializer_list<std::pair<std::string, Value>> init);

  TweenArgs& set(const std::string& key, Value v);   ///< adds or replaces a value
  bool has(const std::string& key) const;
  const Value* find(const std::string& key) const;   ///< null when absent
  std::vector<std::string> keys() const;             ///< keys in insertion order (lower case)

  float number(const std::string& key, float def) const;               ///< a number
  Vec3 vector(const std::string& key, const Vec3& def) const;          ///< a vector (a number n reads as (n, n, n))
  bool flag(const std::string& key, bool def) const;                   ///< a flag (a number reads as non-zero)
  std::string text(const std::string& key, const std::string& def) const;  ///< a text
  Object* handle(const std::string& key) const;                        ///< an object, null when absent or gone

 private:
  const Value* typed(const std::string& key, Value::Kind k) const;
  std::vector<std::pair<std::string, Value>> entries_;
};

}  // namespace plat
