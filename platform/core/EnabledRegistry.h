#pragma once
// EnabledRegistry<T>: the enabled components of one kind in a runtime, kept as
// they are enabled and disabled (T calls add in onEnable, remove in onDisable),
// so the systems that need all of them (drawing, the interface pointer) never
// search the scene. Listed in the order of their objects' creation, then of
// the components on one object: the order a search of the scene finds them in.
// Get it with rt.module<EnabledRegistry<T>>().
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/RuntimeModule.h"

namespace plat {

template <class T>
class EnabledRegistry final : public RuntimeModule {
 public:
  explicit EnabledRegistry(Runtime& rt) : RuntimeModule(rt) {}

  /// Registers an enabled component (nothing when already listed).
  void add(T& c) {
    const Key k{c.gameObject().instanceId(), c.instanceId()};
    auto it = find(k);
    if (it != entries_.end() && it->item == &c) return;
    if (it != entries_.end() && !it->item && !(k < it->key)) {  // its own entry, left empty when it was removed
      it->item = &c;
      --gaps_;
      return;
    }
    entries_.insert(it, {k, &c});
  }
  /// Forgets a component that stopped being enabled (nothing when not listed). Its entry is left
  /// empty and the list closed up once half of it is empty, so many removals cost no shifting.
  void remove(T& c) {
    auto it = find(Key{c.gameObject().instanceId(), c.instanceId()});
    if (it == entries_.end() || it->item != &c) return;
    it->item = nullptr;
    if (++gaps_ * 2 > entries_.size()) {
      entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.item; }),
                     entries_.end());
      gaps_ = 0;
    }
  }
  /// The registered components whose destruction is not pending, in order (valid for this frame).
  std::vector<T*> live() const {
    std::vector<T*> out;
    out.reserve(entries_.size() - gaps_);
    for (const Entry& e : entries_)
      if (e.item && !e.item->pendingDestroy()) out.push_back(e.item);
    return out;
  }
  size_t size() const { return entries_.size() - gaps_; }  ///< registered components

 private:
  struct Key {
    int64_t object;     // the object's instance id: creation order
    int64_t component;  // the component's, for several on one object
    bool operator<(const Key& o) const { return object != o.object ? object < o.object : component < o.component; }
  };
  struct Entry {
    Key key;
    T* item;
  };
  typename std::vector<Entry>::iterator find(const Key& k) {
    return std::lower_bound(entries_.begin(), entries_.end(), k, [](const Entry& e, const Key& key) { return e.key < key; });
  }
  std::vector<Entry> entries_;  // by key; an entry whose item is null was removed
  size_t gaps_ = 0;
};

}  // namespace plat
