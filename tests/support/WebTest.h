// The base of tests that send web requests themselves.
#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/TestServers.h"

namespace Tovane {

class WebTest : public EngineTest {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    const std::shared_ptr<HttpTransfer> transfer = Http::Send(std::move(request));
    EXPECT_TRUE(StepUntil([&] { return transfer->Done(); }, 60));
    return transfer->Response();
  }
};

}  // namespace Tovane
