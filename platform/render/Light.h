#pragma once
// Light: a light source for the drawing backend (colour, intensity, kind).
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {

enum class LightType { Directional, Point, Spot };

class Light final : public Behaviour {
  PLAT_COMPONENT(Light, Behaviour)

 public:
  Light() = default;
  Light(const Light& o) = default;

  LightType lightType() const { return type_; }      ///< directional lights shine along the object's +Z
  void setLightType(LightType t) { type_ = t; }
  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void setIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
  float range() const { return range_; }              ///< reach of point and spot lights
  void setRange(float r) { range_ = r; }
  float spotAngle() const { return spotAngle_; }      ///< full cone angle of a spot light, degrees
  void setSpotAngle(float a) { spotAngle_ = a; }
  bool castsShadows() const { return shadows_; }
  void setCastsShadows(bool s) { shadows_ = s; }

  void onEnable() override;    ///< registers it for drawing (EnabledRegistry<Light>)
  void onDisable() override;   ///< leaves the registry

 private:
  LightType type_ = LightType::Directional;
  Color color_ = Color::white();
  float intensity_ = 1;
  float range_ = 10;
  float spotAngle_ = 30;
  bool shadows_ = false;
};

}  // namespace plat
