#pragma once
// LevelFile: one flat level as data: the blocks of the model with their screw
// spots and colours, the queued containers with their colours and hole counts,
// the buffer row size and the parking slots open at start. Parsed from JSON and
// checked before anything is built from it:
//
//   { "name": "First steps", "buffer": 5, "unlockedSlots": [2, 3, 4],
//     "containers": [ { "color": "Red", "holes": 3 }, { "color": 3, "holes": 3, "hidden": 1 } ],
//     "blocks": [ { "position": [0, 0, 0], "size": [2.4, 0.2, 1], "cover": false,
//                   "screws": [ { "color": "Red", "spot": [-0.8, 0] } ] } ] }
//
// Colours are palette indices or palette names; a spot is (x, z) on the block's top face,
// relative to its centre. Every colour must have exactly as many screws as container holes.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

class LevelFile {
 public:
  struct Screw {
    int color = 0;     ///< palette index
    plat::Vec2 spot;   ///< (x, z) on the block's top face
  };
  struct Block {
    std::string name;          ///< object name ("Block_<n>" when not given; covers get "Big")
    plat::Vec3 position;       ///< centre in the model's space
    plat::Vec3 size{1, 0.2f, 1};
    float yaw = 0;             ///< turn about the vertical axis, degrees
    bool cover = false;        ///< lies over other screws' heads until it drops
    std::vector<Screw> screws;
  };
  struct Container {
    int color = 0;       ///< palette index
    int holes = 3;       ///< holes shown from the start
    int hidden = 0;      ///< further holes the drill can reveal
  };

  static constexpr int kSlotCount = 5;      ///< parking slots of every level
  static constexpr int kMaxHoles = 8;       ///< holes of one row, shown and hidden together
  static constexpr int kMaxContainers = 32;
  static constexpr int kMaxBlocks = 64;
  static constexpr int kMaxScrews = 256;

  std::string name;
  int bufferHoles = 5;                     ///< holes of the buffer row
  std::vector<int> unlockedSlots{2, 3, 4}; ///< parking slots (0..4) open at start
  std::vector<Container> containers;       ///< the queue, in order
  std::vector<Block> blocks;

  /// Parses and checks a level; on failure returns nullopt and a message naming the bad field.
  static std::optional<LevelFile> parse(const std::string& json, std::string& error);
  int screwCount() const;                  ///< screws over all blocks
  int holeCount() const;                   ///< visible holes over all containers
  bool usesSlot(int slot) const;           ///< the slot is open at start

 private:
  bool check(std::string& error) const;    // cross-field rules (colour balance, slots)
};
