// The calls that led here, for diagnostics.
#pragma once

#include <string>
#include <vector>

namespace Tovane {

// Outermost first: "Tovane::Scene::RunFrame", or a file and an offset where the program exports no name.
std::vector<std::string> CallStack();

}  // namespace Tovane
