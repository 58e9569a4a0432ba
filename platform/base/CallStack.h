// The calls that led here, for diagnostics.
#pragma once

#include <string>
#include <vector>

namespace Tovane {

// Outermost first: "Tovane::Scene::RunFrame", or a file and an offset where the program exports no name.
std::vector<std::string> CallStack();

// One call, where the build kept line tables.
struct SourceFrame {
  std::string file;
  std::string function;
  int line = 0;
};

// Innermost first, from the caller of this function on, skipping `skip` more: at most `count`, and none past the
// first call of which no file is known.
std::vector<SourceFrame> SourceCallStack(int skip, int count);

}  // namespace Tovane
