#pragma once
// Resources: templates found by name ("NutFragments" ...), and the copy call.
#include <string>

namespace plat {

class GameObject;
class Transform;
struct Vec3;
struct Quat;

class Resources {
 public:
  static GameObject* load(const std::string& name);   ///< template root; null (with a log) if unknown
  /// Copies an object or template into the active scene (see Runtime::instantiate).
  static GameObject* instantiate(const GameObject& src, Transform* parent = nullptr, bool worldStays = false);
  static GameObject* instantiate(const GameObject& src, const Vec3& pos, const Quat& rot, Transform* parent = nullptr);
  static void destroy(class Object* o, float delay = 0);  ///< deferred to the end of the frame
};

}  // namespace plat
