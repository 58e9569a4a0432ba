// A text from the web: "NetText:" and its address. Its asset is a TextAsset with the bytes as they came, so a UTF-8
// byte-order mark stays its first character.
#pragma once

#include "res/kinds/WebRes.h"

namespace Tovane {

class NetTextRes : public PooledRes<NetTextRes, WebRes> {
 public:
  static constexpr char PREFIX_KEY[] = "NetText:";

 private:
  AssetPtr<> Decode(const std::string& bytes) override { return std::make_shared<TextAsset>(bytes); }
};

}  // namespace Tovane
