/*
 * Checks nodes, their behaviours and the templates they are built from, chiefly through what they
 * leave in the log. Probe writes a word in its hooks and routines, so a test steps the engine and
 * compares the words in order. Dialog writes nothing; its fields show how a template's values and
 * node names are bound. The fixture registers both classes and adds one dialog template, which
 * later tests build, amend, clone or break. Hooks that depend on frames run inside Step() or
 * Wait(), so the steps between two checks are part of what is checked.
 */
#include "platform/data/Classes.h"
#include "platform/scene/NodePool.h"
#include "platform/scene/Template.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Turns the order of its hooks into log lines that ElementsAre can compare. The words are the
// contract: a hook that logs a second time, or in another place, breaks several tests at once.
class Probe : public Behaviour {
 public:
  // Logs "3" as soon as it is started, before its first wait. After half a second of game time it
  // logs "2", then waits for the inner routine to end, so "1" from Finish() comes before "0".
  Routine CountDown() {
    Note("3");
    co_await WaitGameSeconds(0.5f);
    Note("2");
    co_await Finish();
    Note("0");
  }

  // Run in each OnFrame(). The routine test steps the engine without setting it, so calling an
  // empty Action must do no harm.
  Action onFrame;

 private:
  // Takes one more frame than its caller's wait, which is why the routine test needs two steps to
  // see "2", "1" and "0".
  Routine Finish() {
    co_await NextFrame();
    Note("1");
  }

  void Note(const char* what) { PlatformLog::Info(what); }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { onFrame(); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// Fields are named in templates without their prefix: tint fills m_Tint. Those under FIELDS must
// be bound or the template is refused, as the case "m_Title is unbound" shows; m_Probe may stay
// empty. The template gives no value for m_Title or m_Rows, which are bound from the nodes below.
struct Dialog : Behaviour {
  void Describe(Fields& fields) override {
    FIELDS(m_Title, m_Rows, m_Tint, m_Id);
    OPTIONAL_FIELDS(m_Probe);
  }

  Ref<Node> m_Title;
  std::vector<Ref<Node>> m_Rows;
  Color m_Tint;
  std::string m_Id;
  Ref<Probe> m_Probe;
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    // Comes before a template naming "+Dialog" or "+Probe" is built; an unknown class name is an
    // error there.
    Classes::Register<Probe, Dialog>();
    // The margins are left, top, right and bottom. In a dialog of 400 by 300 the frame is
    // 400-10-30 = 360 wide and 300-20-40 = 240 high, and so its middle lies 10 left of the
    // dialog's and 10 above it.
    AddResource("Pieces/Dialog.tpl", R"(
      Dialog size=400,300
        +Dialog tint=#ff000080
        Frame anchor=stretch margin=10,20,30,40
          Title anchor=top at=0,-30  // Above the rows.
        Rows
          Row*2)");
  }
};

TEST_F(SceneTest, ABehaviourWakesWithItsNodeAndMayDestroyItInsideAHook) {
  Node& parent = Node::Create("Parent");
  parent.SetActive(false);
  // Under a parent that is switched off the probe is added but not woken, and a frame passes
  // without a word in the log.
  const Ref<Probe> probe = &Node::Create("Child", &parent).Add<Probe>();
  Step();
  EXPECT_THAT(LogLines(), ElementsAre());

  // Waking and enabling happen inside SetActive(), without a step; "first" has to wait for the
  // next frame.
  parent.SetActive(true);
  EXPECT_THAT(LogLines(), ElementsAre("wake", "enable"));
  // Destroys the same things four times over from inside their own hook. The probe must stay
  // usable until the hook returns, as the later lines still reach through it, while Find() must
  // miss the child at once. "disable" and "destroy" may appear once each.
  probe->onFrame = {probe.Get(), [&] {
                      parent.Destroy();
                      parent.Destroy();
                      probe->GetNode().Destroy();
                      probe->Destroy();
                      EXPECT_EQ(Scene::Current().Find("Child"), nullptr);
                    }};
  Step();
  EXPECT_THAT(LogLines(), ElementsAre("wake", "enable", "first", "disable", "destroy"));
  EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  int frames = 0;
  // Created before B, so that B's frame count shows the loop went on past the exception.
  Node::Create("A").Add<Probe>().onFrame = {kNoOwner, [] { throw std::runtime_error("oops"); }};
  Node::Create("B").Add<Probe>().onFrame = {kNoOwner, [&] { ++frames; }};
  Step();
  EXPECT_EQ(frames, 1);
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("oops")));
}

TEST_F(SceneTest, RoutinesFollowTheirClockAndEndWithTheirHost) {
  Probe& probe = Node::Create("Host").Add<Probe>();
  // Gets "wake", "enable" and "first" over with, so that the cleared log holds the routine's words
  // alone.
  Step();
  ClearLog();
  probe.StartRoutine(probe.CountDown());
  probe.AfterRealSeconds(0.5f, {&probe, [] { PlatformLog::Info("real"); }});
  // At half speed the routine's 0.5 game seconds take 1 real second, or 60 frames. After 59 frames
  // only the real-time callback, due after 30, has run. Frame 60 brings "2" and frame 61, after
  // NextFrame(), brings "1" and "0".
  Clock::SetTimeScale(0.5f);
  Step(59);
  EXPECT_THAT(LogLines(), ElementsAre("3", "real"));
  Step(2);
  EXPECT_THAT(LogLines(), ElementsAre("3", "real", "2", "1", "0"));

  ClearLog();
  probe.StartRoutine(probe.CountDown());
  // Switching the node off ends the routine for good: switched on again, the host goes on without
  // "2" however long the test waits.
  probe.GetNode().SetActive(false);
  probe.GetNode().SetActive(true);
  Wait(2);
  EXPECT_THAT(LogLines(), ElementsAre("3", "disable", "enable"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentsRectangleAndTransform) {
  Node& dialog = Build("Dialog : Pieces/Dialog at=100,0");
  Node& title = *dialog.Find("Frame/Title");
  // The frame's middle is 10 left of the dialog's, so x is 100-10 = 90. Its top is at 150-20 =
  // 130, and the title hangs 30 below that, at 100.
  EXPECT_EQ(title.Position(), Vec3(90, 100));

  dialog.SetSize({600, 500});
  dialog.SetLocalRotation(90);
  dialog.SetLocalScale(2);
  EXPECT_EQ(title.Parent()->Size(), Vec2(560, 440));
  // Measured from the dialog's middle the title is now at (-10, 200). Scaled by 2 that is (-20,
  // 400), turned by 90 degrees (-400, -20), and moved by the dialog's (100, 0) it is (-300, -20).
  EXPECT_EQ(title.Position(), Vec3(-300, -20));

  // With true the title keeps its place in the world, so its local values take over what it had
  // from the dialog.
  title.SetParent(nullptr, true);
  EXPECT_EQ(title.LocalPosition(), Vec3(-300, -20));
  EXPECT_EQ(title.LocalRotation(), 90);
  EXPECT_EQ(title.LocalScale().x, 2);
}

TEST_F(SceneTest, ATemplateAmendsItsBaseAndEachCopyRefersToItself) {
  // The base is named in small letters and is still found. The probe is bound to Row3, a node the
  // text adds further down, so names must be resolved after the whole tree stands. The id has to
  // stay text, or its leading zero would be lost.
  Node& first = Build(R"(
    Shop : pieces/dialog
      +Dialog id=010002
        probe=Row3
      Frame/Title active=false
      Rows
        Row3
          +Probe)");
  Node& second = first.Clone();
  for (Node* shop : {&first, &second}) {
    const Dialog& dialog = shop->Require<Dialog>();
    // The clone's references must lead to nodes of the clone. Had they been copied as they were,
    // the second round would find the first shop's title here.
    EXPECT_EQ(dialog.m_Title, shop->Find("Frame/Title"));
    EXPECT_FALSE(dialog.m_Title->ActiveSelf());
    EXPECT_EQ(dialog.m_Rows.size(), 3u);
    EXPECT_EQ(dialog.m_Probe, shop->GetInChildren<Probe>());
    EXPECT_EQ(dialog.m_Tint.ToBytes(), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(dialog.m_Id, "010002");
  }
}

TEST_F(SceneTest, AFaultInATemplateNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"A\n  +Nonsense", "Bad.tpl:2: no behaviour \"Nonsense\""},
      {"A\n\n  +Dialog", "Bad.tpl:3: Dialog: m_Title is unbound"},
      {"A : Pieces/Dialog\n  +Dialog tnit=1", "Bad.tpl:2: Dialog: tnit: no such field"},
      {"A : Pieces/Dialog\n  +Dialog probe=Title", "Bad.tpl:2: Dialog: probe: the node \"Title\" has no Probe"},
      {"A : Pieces/Dialog\n  Frame/Tilte", "Bad.tpl:2: no node \"Frame/Tilte\" to amend"},
      {"A\n  B : Pieces/Missing", "Bad.tpl:2: no resource \"Pieces/Missing\""},
      {"A\n  B : Bad", "Bad.tpl:2: Bad.tpl is built from itself"},
      {"A\n  B at=1,x", "Bad.tpl:2: B: at: y: expected float"},
      {"A\n  B tag=\"open", "Bad.tpl:2: a quote is not closed"},
      {"A\n    B\n  C", "Bad.tpl:3: the indentation"},
      {"A\nB", "Bad.tpl:2: a template has one top node"},
  };
  for (const auto& [text, message] : cases) {
    // The same name gets a new text in each round, so neither the text nor the failure of the
    // round before may linger.
    AddResource("Bad.tpl", text);
    EXPECT_THAT([] { Resources().Require<Template>("Bad"); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

TEST_F(SceneTest, ATemplateFileBuildsOnTheFilesBesideItAndThenOnTheResources) {
  WriteScratchFile("Pages/Part.tpl", "Part : pieces/dialog\n  Frame/Title active=false");
  // The path inside Loop.tpl starts from the folder of the file given to FromFile(), not from
  // Pages, and so leads back to Loop.tpl itself.
  WriteScratchFile("Pages/Loop.tpl", "Loop\n  Again : Pages/Loop");
  const std::string scene = WriteScratchFile("Scene.tpl", "Scene\n  First : Pages/Part\n  Second : Pages/Part");
  const std::shared_ptr<Template> shown = Template::FromFile(scene);
  for (const char* title : {"First/Frame/Title", "Second/Frame/Title"}) {
    EXPECT_FALSE(Ref(shown->Root().Find(title))->ActiveSelf()) << title;
  }

  const std::string looped = WriteScratchFile("Looped.tpl", "Looped\n  Page : Pages/Loop");
  EXPECT_THAT([&] { Template::FromFile(looped); },
              ThrowsMessage<DataError>(HasSubstr("Loop.tpl is built from itself")));
  EXPECT_THAT([&] { Template::FromFile((Scratch() / "Missing.tpl").string()); },
              ThrowsMessage<FileError>(HasSubstr("Missing.tpl")));
}

TEST_F(SceneTest, APoolReusesItsCopiesAndADelayedReturnEndsWithTheLoan) {
  NodePool& pool = Node::Create("Pool").Add<NodePool>();
  pool.Fill(std::make_shared<Template>("Coin"), 1);
  Node& coin = pool.Spawn(nullptr);
  coin.SetLocalScale(0);
  // This return is still pending when DespawnAll() ends the loan. It must end with that loan, or
  // after one second it would take the coin away from whoever borrowed it next.
  pool.DespawnAfter(coin, 1);
  pool.DespawnAll();

  EXPECT_EQ(&pool.Spawn(nullptr), &coin);
  // The pool gives the coin back with the scale of its template, not the 0 that the last borrower
  // left.
  EXPECT_EQ(coin.LocalScale().x, 1);
  Wait(2);
  EXPECT_TRUE(coin.IsActive());
}

}  // namespace
}  // namespace Tovane
