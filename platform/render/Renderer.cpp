/*
 * Manages material slots and world bounds for renderers. slots_ and owned_ run in parallel:
 * assigning a shared material clears the slot's flag, and ownCopy() replaces an unowned material
 * with a renamed copy once, so both must always change size together.
 */
#include "platform/render/Renderer.h"

#include "platform/base/Log.h"
#include "platform/core/EnabledRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace plat {

// Flags start false, so the new renderer makes its own copies when its materials are first
// requested for editing.
Renderer::Renderer(const Renderer& o)
    : Behaviour(o), slots_(o.slots_), owned_(o.slots_.size(), false), sortingOrder_(o.sortingOrder_) {}

void Renderer::onEnable() { gameObject().runtime().module<EnabledRegistry<Renderer>>().add(*this); }

void Renderer::onDisable() {
  if (auto* r = gameObject().runtime().findModule<EnabledRegistry<Renderer>>()) r->remove(*this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_[0]; }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (slots_.empty()) {
    slots_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    slots_[0] = std::move(m);
    owned_[0] = false;
  }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
  slots_ = std::move(ms);
  owned_.assign(slots_.size(), false);
}

// The slot must be in range, which callers check first; an empty slot stays null.
std::shared_ptr<Material> Renderer::ownCopy(size_t slot) {
  if (!slots_[slot]) return nullptr;
  if (!owned_[slot]) {
    auto copy = Material::copyOf(*slots_[slot]);
    copy->setName(slots_[slot]->name() + " (Instance)");
    slots_[slot] = std::move(copy);
    owned_[slot] = true;
  }
  return slots_[slot];
}

std::shared_ptr<Material> Renderer::material() { return slots_.empty() ? nullptr : ownCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < slots_.size(); ++i) ownCopy(i);
  return slots_;
}

std::shared_ptr<Material> Renderer::materialAt(size_t slot) {
  if (slot >= slots_.size()) {
    Log::error("Renderer on '", name(), "': material slot ", slot, " out of range (", slots_.size(), " slots)");
    return nullptr;
  }
  return ownCopy(slot);
}

Bounds Renderer::transformBounds(const Bounds& local, const Mat4& m) {
  // Starts inverted, so the first corner sets both limits.
  Vec3 mn(mathf::kInfinity, mathf::kInfinity, mathf::kInfinity), mx = -mn;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: i = 5 gives +x, -y, +z. All eight corners are needed because
    // rotation can make any of them the extreme; a unit cube turned 45 degrees about y grows from
    // 0.5 to about 0.707 in x extent.
    Vec3 c = local.center + Vec3(i & 1 ? local.extents.x : -local.extents.x,
                                 i & 2 ? local.extents.y : -local.extents.y,
                                 i & 4 ? local.extents.z : -local.extents.z);
    Vec3 w = m.multiplyPoint3x4(c);
    mn = Vec3::min(mn, w);
    mx = Vec3::max(mx, w);
  }
  return Bounds::fromMinMax(mn, mx);
}

Bounds Renderer::bounds() const { return transformBounds(localBounds(), transform().localToWorldMatrix()); }

}  // namespace plat
