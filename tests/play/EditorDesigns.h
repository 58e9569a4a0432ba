// Designs that the tests tap out on the editor's grid with the driver's commands.
#pragma once

#include <string>
#include <vector>

namespace Brindlecote::Game {

// Head at (2, 0), two pieces of body to its left, a floor below, and the exit four cells to the right. Four moves to
// the right solve it.
inline const std::vector<std::string> kSimpleDesign = {"tap EditorDesignPanel/PaletteSnakeHead",
                                                       "cell 2 0",
                                                       "cell 1 0",
                                                       "cell 0 0",
                                                       "tap EditorDesignPanel/PaletteBaseWall",
                                                       "cell 0 -1",
                                                       "cell 1 -1",
                                                       "cell 2 -1",
                                                       "cell 3 -1",
                                                       "cell 4 -1",
                                                       "cell 5 -1",
                                                       "cell 6 -1",
                                                       "tap EditorDesignPanel/PaletteExit",
                                                       "cell 6 0"};

}  // namespace Brindlecote::Game
