#pragma once
// ListExtensions: in-place shuffles of lists with one generator of its own,
// made when it is first used.
#include <utility>
#include <vector>

#include "platform/base/SimpleRandom.h"

namespace Vantorel {

class ListExtensions {
 public:
  ListExtensions() = delete;

  /// The shuffles' generator (clock-seeded; tests may reseed it).
  static plat::SimpleRandom& rng() {
    static plat::SimpleRandom generator;
    return generator;
  }

  /// Fisher-Yates from the end: for n from the count down to 2, swaps item n - 1 with a uniform
  /// pick from 0 to n - 1 inclusive, so every order is equally likely. 0 or 1 items stay.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1; --n) {
      const size_t k = static_cast<size_t>(rng().next(static_cast<int>(n)));
      std::swap(list[k], list[n - 1]);
    }
  }
};

}  // namespace Vantorel
