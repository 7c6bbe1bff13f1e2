#pragma once
// BindingCheck: what content wires by name, checked against what the classes
// register. Every persistent event binding alive (buttons, toggles, goal
// events ...) must name an operation of its target's class that takes its
// fixed argument, and every event
// of a clip on an Animation or Animator must name an operation of some
// component of the animated object. Faults come back as readable lines.
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace content_test {

class BindingCheck {
 public:
  /// One line per binding or clip event that names no operation.
  static std::vector<std::string> faults(plat::Runtime& rt) {
    std::vector<std::string> out;
    plat::EventBindings::forEachLive([&out](const plat::EventBinding& b) {
      const plat::Object* target = b.target.object();
      if (!target) return;
      const std::string on = target->type().name() + " ('" + target->name() + "')";
      if (!target->type().findOp(b.op)) out.push_back("binding '" + b.op + "': no such operation on " + on);
      else if (!b.passEventArg && !target->type().opTakes(b.op, b.arg))
        out.push_back("binding '" + b.op + "' on " + on + ": its argument is of a kind the operation does not take");
    });
    for (auto* a : rt.findObjectsOfType<plat::Animation>(true)) checkClips(a->gameObject(), a->clips(), out);
    for (auto* a : rt.findObjectsOfType<plat::Animator>(true)) checkClips(a->gameObject(), a->clips(), out);
    return out;
  }

 private:
  static void checkClips(plat::GameObject& go, const std::vector<std::shared_ptr<plat::AnimationClip>>& clips,
                         std::vector<std::string>& out) {
    for (const auto& clip : clips)
      for (const plat::AnimationEvent& e : clip->events()) {
        bool offered = false;
        for (plat::Component* c : go.getComponents<plat::Component>()) offered = offered || c->type().findOp(e.op);
        if (!offered)
          out.push_back("clip '" + clip->name() + "' event '" + e.op + "': no component of '" + go.name() +
                        "' has that operation");
      }
  }
};

}  // namespace content_test
