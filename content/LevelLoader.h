#pragma once
// LevelLoader: builds the object tree of one level from its level file: the
// template root carrying the goal counter, the level setup, the model switcher
// and the screws-left counter, the container manager with its queue, the five
// parking slots with their locks, the buffer row, the collection point and the
// models of blocks and screws. A flat level's model lies on the table; each
// model of a 3D level is a rotator the player turns, its blocks its children.
// The level object is built inactive; the level flow activates the chosen one.
#include <string>

#include "content/LevelFile.h"
#include "platform/math/Vec3.h"

namespace plat {
class GameObject;
class Runtime;
class Transform;
}  // namespace plat
namespace Vantorel {
class LevelManager;
}

class LevelLoader {
 public:
  enum class Kind { Flat, ThreeD, ColourRush };

  // Layout of a flat level, in the level's space (the camera looks down on the XZ plane).
  static constexpr float kSlotRowZ = 5.4f;        ///< parking slots
  static constexpr float kSlotSpacing = 1.25f;
  static constexpr float kBufferRowZ = 4.1f;      ///< buffer holes
  static constexpr float kBufferSpacing = 0.45f;
  static constexpr float kContainerStartZ = 9.5f; ///< where containers slide in from
  static constexpr float kFlatQueueZ = 6.6f;      ///< where the first waiting container stands
  /// Where a 3D model's rotator stands (its blocks' centre glides here).
  static constexpr plat::Vec3 kModelCentre{0, 1.3f, -1.6f};
  /// Colour rush: the level stands in the XY plane facing the camera; the slot row above the model.
  static constexpr plat::Vec3 kRushSlotRow{0, 4.6f, 0};
  static constexpr plat::Vec3 kRushModelCentre{0, 1.2f, 1.5f};
  /// Name part of the blocks a flat model turns about (every flat block is "Block_<n>" or "BigBlock_<n>").
  static constexpr const char* kFlatPivotName = "Block";
  static constexpr plat::Vec3 kRushBufferRow{0, -40, 0};  ///< out of the colour-rush camera's sight

  /// The level object, named `name`, inactive, under `parent`; its goal reports to `flow`.
  static plat::GameObject* build(plat::Runtime& rt, const LevelFile& level, const std::string& name,
                                 plat::Transform* parent, Vantorel::LevelManager* flow, Kind kind = Kind::Flat);

  /// World position of parking slot i (0..4) of a level placed at the origin.
  static plat::Vec3 slotPosition(int i);

 private:
  static plat::Vec3 flatCentre(const LevelFile::Model& model);
  static void addHoles(plat::Runtime& rt, plat::Transform& row, int shown, int hidden, bool layOutHere);
  // Colour rush: the cars on their poses, the chooser with the lane, its points and the exit.
  static void addColourRush(plat::Runtime& rt, const LevelFile& level, plat::GameObject& root, plat::Transform& cars);
  // The blocks of one model with their screw spots, under `model`, which stands at `origin` of the level.
  static void addBlocks(plat::Runtime& rt, const LevelFile& level, size_t modelIndex, plat::Transform& model,
                        const plat::Vec3& origin = plat::Vec3());
};
