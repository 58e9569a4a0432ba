// Working on a rectangular drawing as a picture: cutting, turning and comparing it. Cells count from its bottom left.
#pragma once

#include <string_view>

#include "tools/levels/Drawing.h"

namespace Brindlecote::Levels {

bool Contains(const Drawing& drawing, Cell cell);

// Blank outside the drawing.
char SymbolAt(const Drawing& drawing, Cell cell);
void Put(Drawing& drawing, Cell cell, char symbol);

std::vector<Cell> CellsOf(const Drawing& drawing, std::string_view symbols);
bool Shows(const Drawing& drawing, std::string_view symbols);

Drawing Replaced(Drawing drawing, std::string_view symbols, char replacement = kBlank);
Drawing Erased(Drawing drawing, const std::vector<Cell>& cells);
Drawing Mirrored(Drawing drawing);
Drawing Cropped(const Drawing& drawing);
Drawing Padded(const Drawing& drawing, int sides, int top);

// The fewest cells in which two drawings differ, however one is shifted or mirrored over the other.
int Difference(const Drawing& a, const Drawing& b);

}  // namespace Brindlecote::Levels
