// art: draws the snake skins, wall tiles, backgrounds and hint pictures that data/art describes.
#include <iostream>

#include "tools/art/Gallery.h"

int main(int argc, char** argv) {
  if (argc != 4 || std::string_view(argv[1]) != "export") {
    std::cerr << "usage: art export SOURCE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    Art::Write(Art::DrawAll(Art::Sketchbook::Load(argv[2])), std::filesystem::path(argv[3]) / "resources");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
