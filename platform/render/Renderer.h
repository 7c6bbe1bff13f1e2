#pragma once
// Renderer: base of everything that draws (mesh, sprite, line, trail,
// particles). It holds the material slots: shared materials are assets used by
// many renderers; material() / materials() give this renderer its own copies,
// made on first access, so editing them never changes another renderer.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mat4.h"
#include "platform/render/Material.h"

namespace plat {

class Renderer : public Behaviour {
  PLAT_ABSTRACT_COMPONENT(Renderer, Behaviour)

 public:
  Renderer() = default;
  Renderer(const Renderer& o);  ///< shares the source's materials; the copy makes its own instances later

  // Shared materials (no copy is made).
  std::shared_ptr<Material> sharedMaterial() const;              ///< slot 0, or null
  void setSharedMaterial(std::shared_ptr<Material> m);           ///< replaces slot 0 (adds it when empty)
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
  size_t materialCount() const { return slots_.size(); }

  // Own materials: a slot's material is copied (name + " (Instance)") the first time it is asked for.
  std::shared_ptr<Material> material();                          ///< slot 0's own copy, or null without one
  void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }  ///< copied again on access
  std::vector<std::shared_ptr<Material>> materials();            ///< own copies of every slot (null stays null)
  void setMaterials(std::vector<std::shared_ptr<Material>> ms) { setSharedMaterials(std::move(ms)); }
  /// Own copy of one slot; null (with a log) when the index is out of range.
  std::shared_ptr<Material> materialAt(size_t slot);

  int sortingOrder() const { return sortingOrder_; }             ///< draw order among 2D renderers
  void setSortingOrder(int o) { sortingOrder_ = o; }

  /// Box of what this renderer draws in its own object's space (zero box at the origin when nothing).
  virtual Bounds localBounds() const { return Bounds(); }
  /// World-space axis-aligned box around localBounds() (all eight corners transformed).
  virtual Bounds bounds() const;

  /// Axis-aligned box around a local box under a matrix.
  static Bounds transformBounds(const Bounds& local, const Mat4& m);

  void onEnable() override;    ///< registers it for drawing (EnabledRegistry<Renderer>); overrides call it
  void onDisable() override;   ///< leaves the registry; overrides call it

 private:
  std::shared_ptr<Material> ownCopy(size_t slot);

  std::vector<std::shared_ptr<Material>> slots_;
  std::vector<bool> owned_;  // slot holds a copy made for this renderer
  int sortingOrder_ = 0;
};

}  // namespace plat
