// A built-in resource: "Resources/" and its path.
#pragma once

#include "res/loading/PooledRes.h"

namespace Tovane {

class InternalRes : public PooledRes<InternalRes> {
 public:
  static constexpr char PREFIX_KEY[] = "Resources/";

  static std::string Name2Path(std::string_view name);

  bool LoadSync() override;

  // Ends ready even when there is no such resource; the asset is then null.
  void LoadAsync() override { PostLoadTask(); }

 private:
  Routine LoadOverFrames() override;
  void OnReleaseRes() override;
};

}  // namespace Tovane
