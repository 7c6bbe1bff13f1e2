#pragma once
// Palette: the game's screw and container colours. Level files name colours by
// palette index or by the names of the first six indices.
#include <string>

#include "framework/StackColors.h"

class Palette {
 public:
  /// The shared palette asset (Blue, Red, Yellow, Green, Orange, Purple, Pink, Cyan).
  static const Vantorel::StackColorsRef& flat();
  /// Index of a colour name ("Red", case-insensitive), -1 when unknown.
  static int indexOfName(const std::string& name);
  /// Name of an index ("Red"), or "#<index>" past the named ones.
  static std::string nameOf(int index);
  static int size();  ///< number of colours
};
