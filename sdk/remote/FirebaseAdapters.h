// Each platform's way to hear that attribution is ready.
#pragma once

#include "platform/services/MainActivity.h"
#include "sdk/AbstractSDKAdapter.h"

namespace Tovane {

class IFirebaseAdapter : public virtual ISDKAdapter {
 public:
  virtual void AfInitSuccessEvent() {}
};

class AndroidFirebaseAdapter : public AbstractSDKAdapter, public IFirebaseAdapter {
 public:
  void AfInitSuccessEvent() override { MainActivity::AfInitSuccess(); }
};

class DefauleFirebaseAdapter : public AbstractSDKAdapter, public IFirebaseAdapter {};

}  // namespace Tovane
