// A sound in a local file: "LocalMusic:" and its path.
#pragma once

#include "platform/audio/AudioClip.h"
#include "res/kinds/WebRes.h"

namespace Tovane {

class LocalAudioRes : public PooledRes<LocalAudioRes, WebRes> {
 public:
  static constexpr char PREFIX_KEY[] = "LocalMusic:";

  // "LocalMusic:" alone keeps the path of the pooled object's last use.
  void OnAllocate() { SetUrl(name().substr(std::size(PREFIX_KEY) - 1)); }

  std::string localResPath() const override { return url(); }

 private:
  HttpRequest MakeRequest() const override { return {.url = "file://" + url(), .allowFile = true}; }
  AssetPtr<> Decode(const std::string& bytes) override { return std::make_shared<AudioClip>(bytes); }
};

}  // namespace Tovane
