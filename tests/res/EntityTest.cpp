/*
 * Tests how the entity manager starts, ticks and removes entities during a sweep. Tracer
 * components write to one shared text, so the order of calls across entities can be compared as a
 * string. Sweep runs one tick and hands back what was written during it. Removing an entity moves
 * another into its place, and much of the expected text follows from that.
 */
#include "res/kits/entities/EntityBase.h"

#include <string>

#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

// Notes what its entity's sweep does to it, under the entity's name.
class Tracer : public BaseComponent {
 public:
  Tracer(std::string name, std::string& log) : m_Name(std::move(name)), m_Log(log) {}
  // A name followed by "<" is a start, the bare name a tick, and the name followed by ">" an end.
  void Start() override { m_Log += m_Name + "<"; }
  void Tick(float) override { m_Log += m_Name; }
  void OnDestory() override { m_Log += m_Name + ">"; }

 private:
  std::string m_Name;
  // Held by reference, so the text must outlive the component.
  std::string& m_Log;
};

class Actor : public EntityBase {
 public:
  // Added in the constructor, so the component is there before the first sweep.
  Actor(std::string name, std::string& log) { AddComponent(std::make_shared<Tracer>(std::move(name), log)); }
};

class EntityTest : public EngineTest {
 protected:
  Ref<Actor> Make(std::string name) { return EntityBase::Create<Actor>(std::move(name), m_Log); }
  std::string Sweep() {
    EntityMgr::S().Tick(0.1f);
    // Empties the text for the next sweep. The bar marks the end, so a sweep that did nothing
    // still shows as "|".
    return std::exchange(m_Log, "") + "|";
  }

  std::string m_Log;
};

TEST_F(EntityTest, EntitiesStartOnTheirFirstSweepTickAfterAndGoTheSweepAfterTheirEnd) {
  const Ref<Actor> a = Make("a"), b = Make("b");
  EXPECT_EQ(a->EntityID(), 0);
  EXPECT_EQ(b->EntityID(), 1);
  EXPECT_EQ(Sweep(), "a<b<|");
  EXPECT_EQ(Sweep(), "ab|");
  // This merely marks the entity; the next sweep removes it. Null is accepted and ignored.
  EntityBase::DestorySelf(a.Get());
  EntityBase::DestorySelf(nullptr);
  EXPECT_EQ(a->state(), EntityBase::EntityStateEnum::WaitingDestory);
  EXPECT_EQ(Sweep(), "a>|");  // b moved into a's place and waits for the next sweep.
  EXPECT_FALSE(a);
  EXPECT_EQ(EntityMgr::S().Count(), 1);
  EXPECT_EQ(Sweep(), "b|");
  EXPECT_EQ(Make("c")->EntityID(), 2);  // Numbers are not reused.
}

TEST_F(EntityTest, OneDestroyedBeforeItStartedNeverStartsAndTheThirdStillTicks) {
  const Ref<Actor> a = Make("a"), b = Make("b"), c = Make("c");
  EntityBase::DestorySelf(b.Get());
  // b ends without a start, as there is no "b<". c is passed over in this sweep, so it starts one
  // sweep later than a.
  EXPECT_EQ(Sweep(), "a<b>|");  // c took b's place while b left.
  EXPECT_EQ(Sweep(), "ac<|");
  EXPECT_EQ(Sweep(), "ac|");
}

TEST_F(EntityTest, AnEntityThatLeavesInItsOwnTickIsFreedOnlyWhenTheSweepEnds) {
  struct Quitter : BaseComponent {
    explicit Quitter(std::string& log) : log(log) {}
    void Tick(float) override {
      // Takes the owner out while the manager is in the middle of ticking it, so freeing it at
      // once would pull the object from under this call.
      EntityMgr::S().UnRegisterEntity(*m_Owner);
      log += std::to_string(m_Owner->components().size());  // The owner is disposed, and still there.
    }
    std::string& log;
  };
  const Ref<Actor> a = Make("a");
  const Ref<Actor> b = Make("b");
  a->AddComponent(std::make_shared<Quitter>(m_Log));
  EXPECT_EQ(Sweep(), "a<b<|");
  // a ticks, then the quitter finds 0 components left. b has moved into the free place and waits
  // for the next sweep. No "a>" is written, unlike after DestorySelf.
  EXPECT_EQ(Sweep(), "a0|");
  EXPECT_FALSE(a);
  EXPECT_EQ(Sweep(), "b|");
}

TEST_F(EntityTest, TheStateMachineComponentRunsItsMachineAndTheModelLetsGo) {
  struct Counting : FSMState<EntityBase> {
    void Execute(EntityBase&, float dt) override { seconds += dt; }
    float seconds = 0;
  };
  const Ref<Actor> a = Make("a");
  const auto machine = a->AddComponent(std::make_shared<EntityFSM>());
  const auto state = std::make_shared<Counting>();
  machine->fsmMachine()->SetCurrentState(state);
  Node& body = Node::Create("Body");
  const auto model = a->AddComponent(std::make_shared<EntityModel>(ResLoader::Allocate("model")));
  model->SetObjModel(&body);
  EXPECT_EQ(model->TrsModel(), &body);
  Sweep();
  Sweep();
  // Of the two sweeps the first starts the component and the second ticks it, which makes 0.1
  // seconds, not 0.2.
  EXPECT_FLOAT_EQ(state->seconds, 0.1f);
  EntityBase::DestorySelf(a.Get());
  Sweep();
  // The test's own pointer keeps the component alive, so it can still be asked after its entity
  // has gone.
  EXPECT_EQ(model->TrsModel(), nullptr);
  EXPECT_FALSE(model->loader());
}

}  // namespace
}  // namespace Tovane
