// What every kind of resource gets for free: a pool of its own, and the strategy's overload for its class.
//
//   class InternalRes : public PooledRes<InternalRes> { ... };
#pragma once

#include "res/loading/AbstractRes.h"
#include "res/loading/IResLoaderStrategy.h"

namespace Tovane {

template <class Kind, class Base = AbstractRes>
class PooledRes : public Base {
 public:
  // The kind's OnAllocate, if it has one, runs once the name is set.
  static ResPtr Allocate(const std::string& name) {
    const std::shared_ptr<Kind> res = ObjectPool<Kind>::S().Allocate();
    res->SetName(name);
    if constexpr (requires { res->OnAllocate(); }) res->OnAllocate();
    return res;
  }

  void Recycle2Cache() override {
    ObjectPool<Kind>::S().Recycle(std::static_pointer_cast<Kind>(this->shared_from_this()));
  }

  void AcceptLoaderStrategySync(ResLoader& loader, IResLoaderStrategy& strategy) override {
    strategy.OnSyncLoadFinish(loader, static_cast<Kind&>(*this));
  }

  void AcceptLoaderStrategyAsync(ResLoader& loader, IResLoaderStrategy& strategy) override {
    strategy.OnAsyncLoadFinish(loader, static_cast<Kind&>(*this));
  }
};

}  // namespace Tovane
