#pragma once
#include <type_traits>

namespace plat {

template <class P>
bool convertOpArg(const OpArg& a, P& out) {
  using D = std::decay_t<P>;
  if constexpr (std::is_same_v<D, int> || std::is_same_v<D, float> || std::is_same_v<D, bool> ||
                std::is_same_v<D, double>) {
    if (auto* i = std::get_if<int>(&a)) { out = static_cast<D>(*i); return true; }
    if (auto* f = std::get_if<float>(&a)) { out = static_cast<D>(*f); return true; }
    if (auto* b = std::get_if<bool>(&a)) { out = static_cast<D>(*b); return true; }
    return false;
  } else if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&a)) { out = *s; return true; }
    return false;
  } else if constexpr (std::is_same_v<D, Color> || std::is_same_v<D, Vec3>) {
    if (auto* v = std::get_if<D>(&a)) { out = *v; return true; }
    return false;
  } else if constexpr (std::is_pointer_v<D>) {
    if (auto* r = std::get_if<Ref<Object>>(&a)) {
      out = dynamic_cast<D>(r->object());
      return true;
    }
    if (std::holds_alternative<std::monostate>(a)) { out = nullptr; return true; }
    return false;
  } else {
    // Ref<U>
    if (auto* r = std::get_if<Ref<Object>>(&a)) {
      out = refCast<typename D::element_type>(*r);
      return true;
    }
    if (std::holds_alternative<std::monostate>(a)) { out = D(); return true; }
    return false;
  }
}

}  // namespace plat
