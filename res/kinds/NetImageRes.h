// A picture from the web: "NetImage:" and its address. Its asset is a Sprite.
#pragma once

#include "res/kinds/WebRes.h"

namespace Tovane {

class NetImageRes : public PooledRes<NetImageRes, WebRes> {
 public:
  static constexpr char PREFIX_KEY[] = "NetImage:";

 private:
  AssetPtr<> Decode(const std::string& bytes) override;
};

}  // namespace Tovane
