/*
 * Holds surface settings in maps keyed by property name, while the main colour and main texture
 * have fields of their own reached through alias names. Lookups of absent entries return a default
 * and add nothing to the maps.
 */
#include "platform/render/Material.h"

#include <mutex>

#include "platform/core/TypeInfo.h"

namespace plat {

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {
  // Only construction fills in these values; a later setShader leaves the properties as they are.
  if (shader_ == kLitShader) {
    // The lit shader's surface settings, opaque.
    numbers_ = {{"_Surface", 0}, {"_Blend", 0}, {"_ZWrite", 1}, {"_SrcBlend", 1}, {"_DstBlend", 0},
                {"_Cull", 2},    {"_Metallic", 0}, {"_Smoothness", 0.5f}};
    colors_["_EmissionColor"] = Color::black();
    tags_["RenderType"] = "Opaque";
  }
}

TypeInfo& Material::staticType() {
  static TypeInfo t("Material", nullptr, 0);
  return t;
}

std::shared_ptr<Material> Material::defaultMaterial() {
  static std::once_flag once;
  static std::shared_ptr<Material> m;
  // call_once makes the first creation safe across threads. Callers all receive the same object,
  // so changing it affects every user of it.
  std::call_once(once, [] { m = std::make_shared<Material>("Default Material"); });
  return m;
}

Color Material::getColor(const std::string& prop) const {
  if (isMainColor(prop)) return color_;
  auto it = colors_.find(prop);
  return it == colors_.end() ? Color::black() : it->second;
}

void Material::setColor(const std::string& prop, const Color& c) {
  // Both aliases lead to one field, so a colour set as "_Color" reads back as "_BaseColor" and
  // never enters the map.
  if (isMainColor(prop))
    color_ = c;
  else
    colors_[prop] = c;
}

float Material::getFloat(const std::string& prop) const {
  auto it = numbers_.find(prop);
  return it == numbers_.end() ? 0.0f : it->second;
}

bool Material::hasColor(const std::string& prop) const { return isMainColor(prop) || colors_.count(prop) != 0; }

bool Material::hasProperty(const std::string& prop) const {
  // The main texture names count even when no texture is set.
  return hasColor(prop) || isMainTexture(prop) || numbers_.count(prop) != 0;
}

void Material::setOverrideTag(const std::string& tag, const std::string& value) {
  // Erasing, rather than storing an empty string, lets getTag fall back to its caller's default.
  if (value.empty())
    tags_.erase(tag);
  else
    tags_[tag] = value;
}

std::string Material::getTag(const std::string& tag, const std::string& def) const {
  auto it = tags_.find(tag);
  return it == tags_.end() ? def : it->second;
}

void Material::copyPropertiesFrom(const Material& src) {
  // The maps are replaced, not merged, so a property present only on this material is lost.
  color_ = src.color_;
  colors_ = src.colors_;
  numbers_ = src.numbers_;
  keywords_ = src.keywords_;
  tags_ = src.tags_;
  renderQueue_ = src.renderQueue_;
  mainTexture_ = src.mainTexture_;
  texOffset_ = src.texOffset_;
  texScale_ = src.texScale_;
}

}  // namespace plat
