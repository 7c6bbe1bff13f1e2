#pragma once
// StackScene: what the stack-sorting scenes are built of: a level flow whose
// level objects are stack templates (each with its own camera rig, check
// queue, goal and board), the offered-stack row or the tap cells of the play
// kind, and the result panels. Each scene gives its kind, its index key and a
// table of levels.
#include <string>
#include <utility>
#include <vector>

#include "stacks/GridGenerator.h"

namespace plat {
class GameObject;
class Runtime;
class Transform;
}  // namespace plat

namespace Vantorel {
class CheckNeighbours;
class LevelManager;
}

class StackScene {
 public:
  /// Drag: offered stacks dragged onto cells; Merge: refilled cells merge; Tap: tap selection;
  /// Deal: tap selection with a deal button and key-locked slots; Match: tap-to-match cards;
  /// Cake: offered pies dragged onto cells, whose neighbours trade slices.
  enum class Play { Drag, Merge, Tap, Deal, Match, Cake };
  struct Level {
    Vantorel::GridTypes::GridType shape = Vantorel::GridTypes::GridType::Hexagon;
    int rings = 1;                      ///< hexagon boards: rings around the centre
    int columns = 0, rows = 0;          ///< row boards (used when columns > 0)
    int runLength = 4;                  ///< pieces of one colour that clear
    int goal = 4;                       ///< pieces (drag, merge) or cleared runs (tap) to win
    std::vector<int> deleted;           ///< cells taken off the board (the others keep their numbers)
    std::vector<int> occupied;          ///< cells blocked by an obstacle
    std::vector<std::pair<int, int>> locked;  ///< cells under a cover, with its price
    std::vector<std::vector<int>> offers;     ///< offered stacks, palette indices bottom first (cake: filled slots)
    std::vector<std::pair<int, std::vector<int>>> stacks;  ///< stacks (cake: pies) on cells at the start
    int randomOffers = 0;               ///< cake: spawners of random pies when no offers are listed
    int capacity = 999;                 ///< pieces a cell holds
    int refillAtStart = 0;              ///< merge: stacks the refill deals at the start
    std::vector<int> dealTo;            ///< deal: cells that take dealt cards
    std::vector<std::vector<int>> deals;  ///< deal: the first stacks of the deal row, bottom first
    std::vector<std::pair<int, int>> keyLocks;  ///< deal: cells with key-locked slots, and their count
    int keyFrom = -1;                   ///< deal: the cell whose clears each open one key-locked slot
    /// match: dominos on cells at the start (their two sides' pips, bottom first); a domino
    /// that finds no open side to join fails the level.
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> dominos;
  };
  struct Setup {
    const char* sceneName;
    const char* kind;                   ///< text of the template roots' names (their kind)
    const char* indexKey;               ///< stored key of the scene's level index
    Play play;
    std::vector<Level> levels;
    bool hammer = false;                ///< every level shows the hammer skill (usable from level 2)
  };

  /// Builds the scene into the active scene of `rt`.
  static void build(plat::Runtime& rt, const Setup& setup);
  /// The stored key of a cover's remaining price does not depend on the run: names of cells are "Cell_<n>".
  static std::string cellName(int index) { return "Cell_" + std::to_string(index); }
  static std::string offerName(int index) { return "Offer_" + std::to_string(index); }
  /// Names of the pieces placed at the start: "Piece_<cell>_<k>", k from the bottom.
  static std::string pieceName(int cell, int k) { return "Piece_" + std::to_string(cell) + "_" + std::to_string(k); }
  /// Slots of every pie: a pie holds one to all-but-one filled slots.
  static constexpr int kPieSlots = 6;
  /// A board cell as the stack boards use it (registering the marker templates it needs first).
  static plat::GameObject* buildCell(plat::Runtime& rt);
  /// A locked cell's marker: a cover the player buys, with its price on a label.
  static plat::GameObject* buildLockedMarker(plat::Runtime& rt);

 private:
  static void registerTemplates(plat::Runtime& rt);
  static void buildLevel(plat::Runtime& rt, const Setup& setup, int index, plat::Transform& levels,
                         Vantorel::LevelManager& flow);
  static void buildOffers(plat::Runtime& rt, const Setup& setup, int index, plat::Transform& root);
  /// The template of an offered stack (cake: pie) of listed colours; a cake without colours draws a random pie.
  static void addOfferTemplate(plat::Runtime& rt, const std::string& name, Play play, const std::vector<int>& colors);
  static void buildRefill(plat::Runtime& rt, plat::Transform& root, plat::Transform& board, int atStart);
  static void buildResults(plat::Runtime& rt, Vantorel::LevelManager& flow);
  static void buildDealing(plat::Runtime& rt, const Level& lv, plat::Transform& root,
                           const std::vector<Vantorel::CheckNeighbours*>& cells);
};
