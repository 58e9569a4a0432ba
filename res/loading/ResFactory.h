// Decides from a name which kind of resource to make: the kind that the bundle manifest lists it as, else the kind that
// was last registered for its prefix.
#pragma once

#include <functional>

#include "res/loading/AbstractRes.h"
#include "res/loading/eResType.h"

namespace Tovane::ResFactory {

using ResCreator = std::function<ResPtr(const std::string& name)>;

class IResCreatorWrap {
 public:
  virtual ~IResCreatorWrap() = default;
  virtual bool CheckResType(const std::string& name) const = 0;
  virtual ResPtr CreateRes(const std::string& name) const = 0;
};

void RegisterResCreate(std::string key, ResCreator creator);
void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap);

// Null, with an error, when no kind fits.
ResPtr Create(const std::string& name);
ResPtr Create(const std::string& name, eResType type);

}  // namespace Tovane::ResFactory
