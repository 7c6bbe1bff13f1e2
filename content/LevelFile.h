#pragma once
// LevelFile: one level as data: the models of blocks with their screw spots
// and colours, the queued containers with their colours and hole counts, the
// buffer row size and the parking slots open at start. Parsed from JSON and
// checked before anything is built from it. A flat level lists the blocks of
// its one model; a 3D level lists models that follow one another:
//
//   { "name": "First steps", "buffer": 5, "unlockedSlots": [2, 3, 4],
//     "containers": [ { "color": "Red", "holes": 3 }, { "color": 3, "holes": 3, "hidden": 1 } ],
//     "blocks": [ { "position": [0, 0, 0], "size": [2.4, 0.2, 1], "cover": false,
//                   "screws": [ { "color": "Red", "spot": [-0.8, 0] } ] } ] }
//
//   { ..., "colourRush": { "cars": [ { "position": [0, 0, 0], "facing": "FORWARD" } ],
//            "lane": [[-3, 4, 0], [3, 4, 0]], "forward": [0, 3, 0], "back": [0, -3, 0],
//            "right": [4, 0, 0], "left": [-4, 0, 0], "slots": [[180, 1700], ...five],
//            "exit": [[5, 5, 0], [9, 5, 0]], "wheelEffect": true } }
//
//   { ..., "models": [ { "blocks": [ { "position": [0, 0, 0], "size": [1, 1, 1], "swing": true,
//                        "screws": [ { "color": "Red", "face": "front", "spot": [0, 0.2] } ] } ] },
//                      { "blocks": [ ... ] } ] }
//
// Colours are palette indices or palette names. A spot lies on one face of its block ("top" by
// default; also "bottom", "front" (-z), "back" (+z), "left" (-x), "right" (+x)), given by two
// coordinates relative to the face centre: (x, z) on top and bottom, (x, y) on front and back,
// (z, y) on left and right. Blocks of a model list are named "BigCube_<model>_<n>" unless named
// (a name without "BigCube" gets it as a prefix), so they count for the model's pivot. Every
// colour must have exactly as many screws over all models as container holes.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

class LevelFile {
 public:
  enum class Face { Top, Bottom, Front, Back, Left, Right };
  struct Screw {
    int color = 0;          ///< palette index
    Face face = Face::Top;  ///< face of the block the spot lies on
    plat::Vec2 spot;        ///< the two face coordinates (see above)
  };
  struct Block {
    std::string name;          ///< object name ("Block_<n>" when not given; covers get "Big")
    plat::Vec3 position;       ///< centre in the model's space
    plat::Vec3 size{1, 0.2f, 1};
    float yaw = 0;             ///< turn about the vertical axis, degrees
    bool cover = false;        ///< lies over other screws' heads until it drops
    bool swing = false;        ///< hangs on its last screw before it drops (default on in model lists)
    std::vector<Screw> screws;
  };
  struct Model {
    std::vector<Block> blocks;
  };
  struct Container {
    int color = 0;       ///< palette index
    int holes = 3;       ///< holes shown from the start
    int hidden = 0;      ///< further holes the drill can reveal
  };

  /// A colour-rush car: where the container waits and which way it faces ("FORWARD", "BACK", "RIGHT", "LEFT").
  struct Car {
    plat::Vec3 position;
    std::string facing = "FORWARD";
  };
  /// The colour-rush layout, in the level's space: the waiting cars (one per container, in order), the
  /// lane the cars drive along, its four reference points, the slots' screen anchors (reference-screen
  /// pixels, one per slot), the exit way-points and whether cars show the wheel effect.
  struct ColourRush {
    std::vector<Car> cars;
    std::vector<plat::Vec3> lane;
    plat::Vec3 forward, back, right, left;
    std::vector<plat::Vec2> slots;
    std::vector<plat::Vec3> exit;
    bool wheelEffect = true;
  };

  static constexpr int kSlotCount = 5;      ///< parking slots of every level
  static constexpr int kMaxHoles = 8;       ///< holes of one row, shown and hidden together
  static constexpr int kMaxContainers = 32;
  static constexpr int kMaxBlocks = 64;     ///< over all models
  static constexpr int kMaxModels = 8;
  static constexpr int kMaxScrews = 256;

  std::string name;
  int bufferHoles = 5;                     ///< holes of the buffer row
  std::vector<int> unlockedSlots{2, 3, 4}; ///< parking slots (0..4) open at start
  std::vector<Container> containers;       ///< the queue, in order
  std::vector<Model> models;               ///< shown one after another; a flat level has one
  bool listsModels = false;                ///< the file gave a list of models (a 3D level)
  std::optional<ColourRush> colourRush;    ///< the "colourRush" layout of a colour-rush level

  /// Parses and checks a level; on failure returns nullopt and a message naming the bad field.
  static std::optional<LevelFile> parse(const std::string& json, std::string& error);
  int screwCount() const;                  ///< screws over all models
  int screwCount(size_t model) const;      ///< screws of one model (0 past the last)
  int holeCount() const;                   ///< visible holes over all containers
  bool usesSlot(int slot) const;           ///< the slot is open at start

  /// Position of a screw spot in its block's space: on the face, at the face coordinates.
  static plat::Vec3 spotPosition(const Block& block, const Screw& screw);
  /// Outward unit normal of a face in the block's space (the screw's up direction).
  static plat::Vec3 faceNormal(Face face);
  /// The name of a face ("top").
  static const char* faceName(Face face);

 private:
  bool check(std::string& error) const;    // cross-field rules (colour balance, slots)
};
