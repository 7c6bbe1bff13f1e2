#pragma once
// JamTemplates: the object templates a flat level is made of: the container
// (body and hole row), the hole, the screw (a spot holding the screw with its
// clips, head probe and collider), the block, the container lid, the buffer
// warning, and the small effects the level flow and the screws spawn.
#include <memory>
#include <string>

#include "platform/math/Vec3.h"

namespace plat {
class AnimationClip;
class GameObject;
class Material;
class Mesh;
class Runtime;
}  // namespace plat

class JamTemplates {
 public:
  // Template names.
  static constexpr const char* kContainer = "Container";
  static constexpr const char* kHole = "HolePrefab";
  static constexpr const char* kScrew = "Screw";
  static constexpr const char* kBlock = "Block";
  static constexpr const char* kContainerDoor = "ContainerDoor";
  static constexpr const char* kBufferWarning = "BufferWarning";
  static constexpr const char* kTouchEffect = "TouchEffect";
  static constexpr const char* kWinEffect = "WinEffect";
  static constexpr const char* kScrewParticles = "ScrewParticles";
  static constexpr const char* kCollectEffect = "CollectEffect";
  static constexpr const char* kHammerEffect = "HammerEffect";
  static constexpr const char* kBreakParticles = "BreakParticles";
  static constexpr const char* kDrill = "Drill";
  static constexpr const char* kDrone = "Drone";
  static constexpr const char* kBlockTag = "M_Part";   ///< tag of the blocks the hammer breaks

  // Clip names of the screw.
  static constexpr const char* kScrewInClip = "ScrewIn";
  static constexpr const char* kUnscrewClip = "Unscrew";
  static constexpr const char* kBlockedClip = "BlockScrew";

  static constexpr float kHoleSpacing = 0.26f;    ///< distance of neighbouring holes of a container
  static constexpr float kScrewScale = 0.3f;      ///< world size of a screw object
  static constexpr float kUnscrewEventTime = 0.2f;///< when the unscrew clip lifts the spot off
  static constexpr int kMaxBufferHoles = 8;       ///< children of the buffer warning

  static void registerAll(plat::Runtime& rt);     ///< registers every template (once per runtime)
  static plat::GameObject* get(plat::Runtime& rt, const std::string& name);  ///< a registered template

  /// A box mesh of the given edge lengths centred on the origin (shared per size is not needed: levels are small).
  static std::shared_ptr<plat::Mesh> boxMesh(const plat::Vec3& size);
  /// A material of a colour, for bodies and effects.
  static std::shared_ptr<plat::Material> material(const std::string& name, float r, float g, float b);
  /// The material colouring components paint (one copy per renderer is made on first write).
  static const std::shared_ptr<plat::Material>& paintMaterial();

 private:
  static plat::GameObject* buildContainer(plat::Runtime& rt);
  static plat::GameObject* buildHole(plat::Runtime& rt);
  static plat::GameObject* buildScrew(plat::Runtime& rt);
  static plat::GameObject* buildBlock(plat::Runtime& rt);
  static plat::GameObject* buildDoor(plat::Runtime& rt);
  static plat::GameObject* buildWarning(plat::Runtime& rt);
  static plat::GameObject* buildDrill(plat::Runtime& rt);
  static plat::GameObject* buildDrone(plat::Runtime& rt);
  static plat::GameObject* buildEffect(plat::Runtime& rt, const std::string& name, float r, float g, float b);
  static std::shared_ptr<plat::AnimationClip> unscrewClip();
  static std::shared_ptr<plat::AnimationClip> screwInClip();
  static std::shared_ptr<plat::AnimationClip> blockedClip();
};
