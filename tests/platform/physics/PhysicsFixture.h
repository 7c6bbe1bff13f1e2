/*
 * Builds the objects the physics tests work on and writes down the callbacks they receive. The
 * builders create a named object through the Runtime, place it and attach a collider but no
 * Rigidbody, so it stays static until a test adds one. A ContactLog on such an object collects its
 * events as strings in order of arrival, and take() hands them over and empties the list, so each
 * comparison covers only what happened since the last one.
 */
#pragma once
// Small object builders shared by the physics tests, and a component that
// records the contact and trigger callbacks it receives.
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace plat::test {

/// Records "enter:<other>" / "exit:<other>" / "tenter:<other>" / "texit:<other>".
class ContactLog : public Behaviour {
  PLAT_COMPONENT(ContactLog, Behaviour)

 public:
  void onCollisionEnter(const Collision& c) override {
    events.push_back("enter:" + c.collider()->name());
    // Copied so that a test can look at the contact points after the callback has returned.
    lastEnter = c;
  }
  void onCollisionExit(const Collision& c) override { events.push_back("exit:" + c.collider()->name()); }
  void onTriggerEnter(Collider& c) override { events.push_back("tenter:" + c.name()); }
  void onTriggerExit(Collider& c) override { events.push_back("texit:" + c.name()); }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
  std::vector<std::string> events;
  Collision lastEnter;
};

inline GameObject* makeBox(Runtime& rt, const std::string& name, const Vec3& pos, const Vec3& size = Vec3(1, 1, 1)) {
  GameObject* go = rt.createObject(name);
  go->transform().setPosition(pos);
  go->addComponent<BoxCollider>()->setSize(size);
  return go;
}

inline GameObject* makeSphere(Runtime& rt, const std::string& name, const Vec3& pos, float radius = 0.5f) {
  GameObject* go = rt.createObject(name);
  go->transform().setPosition(pos);
  go->addComponent<SphereCollider>()->setRadius(radius);
  return go;
}

/// Corners of an axis-aligned box of edge `size`, as hull points.
inline std::vector<Vec3> cubePoints(float size) {
  const float h = size / 2;
  std::vector<Vec3> pts;
  // Each bit of i picks the sign on one axis: i = 5 has bits 0 and 2 set and gives (h, -h, h).
  for (int i = 0; i < 8; ++i) pts.emplace_back(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h);
  return pts;
}

}  // namespace plat::test
