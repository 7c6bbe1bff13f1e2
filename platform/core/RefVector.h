#pragma once
// Membership tests on lists of handles by the object they point to.
#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {

/// Whether v holds a handle to p (false for null p).
template <class T>
bool refsContain(const std::vector<Ref<T>>& v, const T* p) {
  return p && std::any_of(v.begin(), v.end(), [p](const Ref<T>& r) { return r.get() == p; });
}

/// Removes every handle to p from v.
template <class T>
void refsErase(std::vector<Ref<T>>& v, const T* p) {
  v.erase(std::remove_if(v.begin(), v.end(), [p](const Ref<T>& r) { return r.get() == p; }), v.end());
}

}  // namespace plat
