#pragma once
// CanvasRegistry: the enabled canvases of a runtime, registered as they are
// enabled and disabled, so the event system and the interface drawer never
// search the scene for them. Canvases are listed in the order of their
// objects' creation (the order a search of the scene would find them in).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/RuntimeModule.h"

namespace plat {

class Canvas;

class CanvasRegistry final : public RuntimeModule {
 public:
  explicit CanvasRegistry(Runtime& rt) : RuntimeModule(rt) {}

  void add(Canvas& c);                      ///< a canvas became enabled (nothing when already listed)
  void remove(Canvas& c);                   ///< a canvas stopped being enabled (nothing when not listed)
  /// Enabled canvases whose destruction is not pending and that no enabled canvas is above, in order.
  std::vector<Canvas*> rootCanvases() const;
  size_t size() const { return entries_.size(); }  ///< registered canvases

 private:
  struct Entry {
    int64_t objectId;  // the canvas object's instance id: creation order
    int64_t id;        // the canvas's own, for several canvases on one object
    Canvas* canvas;
  };
  std::vector<Entry> entries_;
};

}  // namespace plat
