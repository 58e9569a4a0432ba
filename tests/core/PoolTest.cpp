/*
 * Exercises the pools for plain objects, lists and scene nodes: what is kept, what is handed out
 * again and what is refused. Tokens and nodes count their resets, which shows whether a pool
 * cleaned them on their way back. The object pool is reached through a shared instance, so each
 * limit set in a test governs the lines after it.
 */
#include "core/pool/ListPool.h"
#include "core/pool/SceneObjectPoolMgr.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

struct Token : Object, ICacheAble {
  void OnCacheReset() override { ++resets; }
  int resets = 0;
};

struct Reusable : PoolObjectComponent {
  void OnReset2Cache() override { ++resets; }
  int resets = 0;
};

using PoolTest = EngineTest;

TEST_F(PoolTest, AnObjectComesBackOnceAndWithANewLife) {
  auto& pool = ObjectPool<Token>::S();
  const auto token = pool.Allocate();
  const Ref<Token> lastUse = token.get();
  EXPECT_TRUE(pool.Recycle(token));
  EXPECT_FALSE(pool.Recycle(token));
  EXPECT_EQ(pool.Allocate(), token);
  EXPECT_EQ(token->resets, 1);
  // The token is the same object, but a reference taken during its earlier use no longer holds, so
  // old holders can't reach the new user's object.
  EXPECT_FALSE(lastUse || token->cacheFlag());

  ListPool<int>::Recycle({1, 2, 3});
  const std::vector<int> list = ListPool<int>::Allocate();
  EXPECT_TRUE(list.empty() && list.capacity() >= 3);
}

TEST_F(PoolTest, TheCapLimitsTheCacheAndTheBudgetWhatIsMade) {
  auto& pool = ObjectPool<Token>::S();
  pool.Init(5, 8);
  EXPECT_EQ(pool.currentCount(), 5);
  pool.SetMaxCacheCount(2);
  const auto surplus = std::make_shared<Token>();
  EXPECT_FALSE(pool.Recycle(surplus));
  // Even an object the full cache turns away has been reset.
  EXPECT_EQ(surplus->resets, 1);

  pool.SetMaxCreateCount(3);
  int handedOut = 0;
  while (handedOut < 10 && pool.Allocate()) ++handedOut;
  // The two cached tokens go out first, then the budget allows three new ones. The bound of 10
  // ends the loop should the budget fail.
  EXPECT_EQ(handedOut, 2 + 3);
}

TEST_F(PoolTest, NodesWaitHiddenAndTheSurplusIsDestroyed) {
  Node& source = Node::Create("Source");
  source.Add<Reusable>();
  auto& pools = SceneObjectPoolMgr::S();
  pools.AddPool("Toast", &source, 1, 3);
  Node &first = *pools.Allocate("Toast"), &second = *pools.Allocate("Toast");
  EXPECT_EQ(second.Path(), "[Tools]/PoolMgr/Toast/Toast");

  for (Node* toast : {&first, &second}) {
    // Detached first, so Recycle can't rely on the parent to find the pool.
    toast->SetParent(nullptr);
    pools.Recycle(*toast);
  }
  EXPECT_FALSE(first.IsActive() || first.IsDestroyed());
  EXPECT_EQ(first.Require<Reusable>().resets, 2);
  EXPECT_TRUE(second.IsDestroyed());

  // The waiting node is destroyed behind the pool's back. Allocate must answer with null, not with
  // the dead node.
  first.Destroy();
  EXPECT_FALSE(pools.Allocate("Toast"));
  pools.RemovePool("Toast", true);
  EXPECT_TRUE(source.IsDestroyed());
  EXPECT_THAT(LogLines(), ElementsAre());
}

TEST_F(PoolTest, MisuseIsLoggedAndChangesNothing) {
  Node& stray = Node::Create("Stray");
  SceneObjectPoolGroup group;
  for (int i = 0; i < 2; ++i) group.AddPool("Empty", nullptr, 0, 0);
  // Both calls return null, so the second one runs too and each leaves its own log line, in this
  // order.
  EXPECT_FALSE(group.Allocate("Empty") || group.Allocate("Missing"));
  group.Recycle(stray);
  EXPECT_TRUE(stray.IsActive());
  EXPECT_THAT(LogLines(), ElementsAre("Already Init SceneObjectPool:Empty", "SceneObjectPool Not Init With Prefab.",
                                      "Allocate Not Find Pool:Missing", "Recycle Not Find Pool:Stray"));
}

}  // namespace
}  // namespace Tovane
