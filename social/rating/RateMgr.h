// Asks for a review every so often, in whatever way the platform's handler has.
#pragma once

#include <memory>
#include <string>

#include "core/singleton/TTetherSingleton.h"

namespace Tovane {
namespace Plugin {

class RateHandler {
 public:
  virtual ~RateHandler() = default;

  virtual void RequestReview() {}
  virtual void OpenRatingPage() {}
  virtual bool IsInSandbox() const { return false; }
};

class RateHandler_Android : public RateHandler {
 public:
  void RequestReview() override;
  void OpenRatingPage() override;
};

// It asks as Android does, but has no store to lead to.
class RateHandler_Editor : public RateHandler_Android {
 public:
  void OpenRatingPage() override;
};

}  // namespace Plugin

class RateMgr : public TTetherSingleton<RateMgr> {
 public:
  // Asks, and says so, at every `frequency`th call of this run; never for 0.
  bool RequestReviewCount(int frequency);

  void RequestReview() { m_Handler->RequestReview(); }
  void OpenRatingPage() { m_Handler->OpenRatingPage(); }
  bool IsInSandbox() const { return m_Handler->IsInSandbox(); }

  static std::string iOS_App_ID();
  static std::string Android_App_ID();

 private:
  std::unique_ptr<Plugin::RateHandler> m_Handler = std::make_unique<Plugin::RateHandler_Android>();
  int m_RateCount = 0;
};

}  // namespace Tovane
