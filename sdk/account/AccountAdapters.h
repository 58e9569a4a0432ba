// Each platform's way to the device's identity and to the cipher of request payloads.
#pragma once

#include "platform/device/Device.h"
#include "platform/services/MainActivity.h"
#include "sdk/AbstractSDKAdapter.h"

namespace Tovane {

class IAccountAdapter : public virtual ISDKAdapter {
 public:
  virtual std::string GetOpenUdid() = 0;
  virtual int GetSystemVersion() = 0;

  // Compresses, then encrypts; and the reverse. Both give nothing on a platform without a cipher.
  virtual std::optional<std::string> Encrypt(std::string_view /*json*/) { return std::nullopt; }
  virtual std::optional<std::string> Decrypt(std::string_view /*data*/) { return std::nullopt; }
};

class AndroidAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
 public:
  std::string GetOpenUdid() override { return MainActivity::GetOpenUdid(); }
  int GetSystemVersion() override { return MainActivity::GetAndroidVersion(); }

  std::optional<std::string> Encrypt(std::string_view json) override {
    return MainActivity::HttpEncrypt(MainActivity::HttpCompress(json));
  }
  std::optional<std::string> Decrypt(std::string_view data) override { return MainActivity::HttpDecrypt(data); }
};

class DefauleAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
 public:
  std::string GetOpenUdid() override { return Device::Id(); }
  int GetSystemVersion() override { return 30; }
};

class IOSAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
 public:
  std::string GetOpenUdid() override { return "openudid"; }
  int GetSystemVersion() override { return 0; }
};

}  // namespace Tovane
