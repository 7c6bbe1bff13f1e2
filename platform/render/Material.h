#pragma once
// Material: how a renderer's surface looks: a shader name, a main colour,
// named colour / number properties, keywords, tags, a render queue and the
// main texture's offset and scale. Materials are shared assets
// (std::shared_ptr); renderers hand out per-renderer copies on request.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace plat {

class Material final : public Object {
 public:
  /// A material of the named shader; the lit shader ("Lit") starts opaque with its usual properties.
  explicit Material(std::string name = "New Material", std::string shader = kLitShader);
  Material(const Material& o) = default;                     ///< copy of every setting with a fresh id

  static TypeInfo& staticType();
  const TypeInfo& type() const override { return staticType(); }
  const std::string& name() const override { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& shader() const { return shader_; }
  void setShader(std::string s) { shader_ = std::move(s); }

  /// The process-wide default material primitives are made with (name contains "Default").
  static std::shared_ptr<Material> defaultMaterial();
  /// A new material with every setting of src (name included).
  static std::shared_ptr<Material> copyOf(const Material& src) { return std::make_shared<Material>(src); }

  // Main colour; "_Color" and "_BaseColor" both name it.
  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  /// Colour property by name (the main colour for "_Color" / "_BaseColor"); black when absent.
  Color getColor(const std::string& prop) const;
  void setColor(const std::string& prop, const Color& c);
  // Number properties; integers are stored as numbers, as a shader sees them.
  float getFloat(const std::string& prop) const;             ///< 0 when absent
  void setFloat(const std::string& prop, float v) { numbers_[prop] = v; }
  int getInt(const std::string& prop) const { return static_cast<int>(getFloat(prop)); }  ///< toward zero
  void setInt(const std::string& prop, int v) { numbers_[prop] = static_cast<float>(v); }
  /// True for the main colour names, the main texture names and every colour / number set so far.
  bool hasProperty(const std::string& prop) const;
  bool hasColor(const std::string& prop) const;              ///< a colour property of that name exists
  bool hasFloat(const std::string& prop) const { return numbers_.count(prop) != 0; }  ///< a number exists

  // Keywords (shader variants).
  void enableKeyword(const std::string& k) { keywords_.insert(k); }
  void disableKeyword(const std::string& k) { keywords_.erase(k); }
  bool isKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
  std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }  ///< sorted

  // Tags ("RenderType" ...).
  void setOverrideTag(const std::string& tag, const std::string& value);  ///< empty value removes it
  /// Tag value, or def when unset.
  std::string getTag(const std::string& tag, const std::string& def = "") const;

  int renderQueue() const { return renderQueue_; }           ///< 2000 opaque, 3000 transparent ...
  void setRenderQueue(int q) { renderQueue_ = q; }

  // Main texture ("_MainTex" / "_BaseMap").
  const std::string& mainTexture() const { return mainTexture_; }  ///< texture name, empty for none
  void setMainTexture(std::string t) { mainTexture_ = std::move(t); }
  Vec2 mainTextureOffset() const { return texOffset_; }
  void setMainTextureOffset(const Vec2& o) { texOffset_ = o; }
  Vec2 mainTextureScale() const { return texScale_; }
  void setMainTextureScale(const Vec2& s) { texScale_ = s; }

  /// Takes over every property, keyword, tag and queue of src (name and shader stay).
  void copyPropertiesFrom(const Material& src);

  static constexpr const char* kLitShader = "Lit";  ///< the standard lit shader

 private:
  static bool isMainColor(const std::string& p) { return p == "_Color" || p == "_BaseColor"; }
  static bool isMainTexture(const std::string& p) { return p == "_MainTex" || p == "_BaseMap"; }

  std::string name_;
  std::string shader_;
  Color color_ = Color::white();
  std::map<std::string, Color> colors_;
  std::map<std::string, float> numbers_;
  std::set<std::string> keywords_;
  std::map<std::string, std::string> tags_;
  int renderQueue_ = 2000;
  std::string mainTexture_;
  Vec2 texOffset_{0, 0};
  Vec2 texScale_{1, 1};
};

}  // namespace plat
