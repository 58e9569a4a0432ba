// A record of two texts, for checking that the JSON mapper reads a described class back.
#pragma once

#include <string>

#include "platform/data/Fields.h"

namespace Tovane {

struct testclass {
  std::string test01;
  std::string test02;

  void Describe(Fields& fields) { FIELDS(test01, test02); }
};

}  // namespace Tovane
