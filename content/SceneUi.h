#pragma once
// SceneUi: small builders for the interface of a content scene: canvases,
// panels, labels and buttons placed in screen pixels, with buttons wired to
// operations by name.
#include <string>
#include <type_traits>

#include "platform/core/OpArg.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace plat {
class Button;
class GameObject;
class Object;
class Runtime;
class Text;
class Transform;
}  // namespace plat

class SceneUi {
 public:
  /// Interface layouts are made for this reference screen; canvases scale it to the real one.
  static constexpr float kResultPlaneDistance = 1;  ///< inside the near and far planes of every level camera
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 2340;
  /// A root screen canvas drawn at a sorting order.
  static plat::GameObject* canvas(plat::Runtime& rt, const std::string& name, int sortingOrder);
  /// A level scene's "ResultCanvas" (sorting order 20). Its first child is the hidden "BlockClick" tap blocker,
  /// shown with a result under the result panels. The canvas lies kResultPlaneDistance in front of the camera
  /// once its SetUpLevelDetailsUI switches it to draw through the main camera.
  static plat::GameObject* resultCanvas(plat::Runtime& rt);
  /// An element centred at a point given in pixels from the parent's lower-left corner.
  static plat::GameObject* node(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                const plat::Vec2& centre, const plat::Vec2& size);
  /// An element covering its parent.
  static plat::GameObject* fill(plat::Runtime& rt, const std::string& name, plat::Transform& parent);
  /// An image; `takesTouches` false lets touches through to what lies below.
  static plat::GameObject* image(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                 const plat::Vec2& centre, const plat::Vec2& size, const plat::Color& color,
                                 bool takesTouches = true);
  static plat::Text* label(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                           const plat::Vec2& centre, const std::string& text, float fontSize = 48);
  /// A button whose click calls `op` on `target` (a persistent binding).
  static plat::Button* button(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                              const plat::Vec2& centre, const std::string& caption, plat::Object* target,
                              const std::string& op, const plat::OpArg& arg = {});
  /// The same at a given size and colour; the caption's size follows the button's height.
  static plat::Button* button(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                              const plat::Vec2& centre, const plat::Vec2& size, const plat::Color& colour,
                              const std::string& caption, plat::Object* target, const std::string& op,
                              const plat::OpArg& arg = {});
  /// The same, naming the operation by member pointer: the compiler checks the target's class has it.
  template <class T, class C, class... P>
    requires std::is_base_of_v<C, T>
  static plat::Button* button(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                              const plat::Vec2& centre, const std::string& caption, T* target, void (C::*op)(P...),
                              const plat::OpArg& arg = {}) {
    return button(rt, name, parent, centre, caption, target, plat::opName(op), arg);
  }
};
