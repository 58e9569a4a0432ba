// A run with the real application package: its resources, bundles and configuration, and the English texts.
#pragma once

#include "tests/support/EngineTest.h"

namespace Tovane {

// Does to the present run what the fixture does, for tests that have another base.
void UseRealPackage();

class PackageTest : public EngineTest {
 protected:
  PackageTest();

  void RestartEngine();
};

}  // namespace Tovane
