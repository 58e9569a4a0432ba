// pack PACKAGE FOLDER...: checks the folders, each laid out like data/, and packs them into the application package.
#include <iostream>

#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "tools/pack/Check.h"
#include "tools/pack/Package.h"

using namespace Tovane;

int main(int argc, char** argv) try {
  if (argc < 3) {
    std::cerr << "usage: pack PACKAGE FOLDER...\n";
    return 2;
  }
  const auto sources = Pack::Sources::Gather({argv + 2, argv + argc});
  const std::vector<std::string> faults = Pack::Check(sources);
  for (const std::string& fault : faults) std::cerr << fault << "\n";
  if (!faults.empty()) return 1;

  Clock::FollowSystemDate();
  Files::Replace(argv[1], Pack::BuildPackage(sources, Clock::UtcNow().ticks), Files::Readers::Anyone);
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
