#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace plat {

namespace {
bool before(int64_t objA, int64_t idA, int64_t objB, int64_t idB) {
  return objA != objB ? objA < objB : idA < idB;
}
}  // namespace

void CanvasRegistry::add(Canvas& c) {
  const int64_t obj = c.gameObject().instanceId(), id = c.instanceId();
  auto it = std::lower_bound(entries_.begin(), entries_.end(), obj, [id](const Entry& e, int64_t o) {
    return before(e.objectId, e.id, o, id);
  });
  if (it != entries_.end() && it->canvas == &c) return;
  entries_.insert(it, {obj, id, &c});
}

void CanvasRegistry::remove(Canvas& c) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&c](const Entry& e) { return e.canvas == &c; });
  if (it != entries_.end()) entries_.erase(it);
}

std::vector<Canvas*> CanvasRegistry::rootCanvases() const {
  std::vector<Canvas*> out;
  for (const Entry& e : entries_)
    if (!e.canvas->pendingDestroy() && e.canvas->isRootCanvas()) out.push_back(e.canvas);
  return out;
}

}  // namespace plat
