#include "platform/base/Format.h"
#include "platform/render/Sprite.h"
#include "res/kinds/AssetBundleRes.h"
#include "res/kinds/AssetRes.h"
#include "res/kinds/InternalRes.h"
#include "res/kinds/NetImageRes.h"
#include "res/kinds/NetTextRes.h"
#include "res/loading/ResFactory.h"
#include "res/loading/ResLoader.h"
#include "tests/res/DownloadsTest.h"
#include "tests/support/TestServers.h"
#include "tools/pack/ZipWriter.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

// "Note" is in dl/notes, which depends on dl/shared. dl/broken is no zip, and dl/needy depends on it.
class LoadingTest : public DownloadsTest, public IResLoaderStrategy {
 protected:
  LoadingTest() {
    Manifest manifest =
        WithBundles({{"dl/notes", {"dl/shared"}}, {"dl/shared"}, {"dl/broken"}, {"dl/needy", {"dl/broken"}}});
    for (const auto& [name, index] : {std::pair{"Note", 0}, {"Ghost", 0}, {"Lost", 2}, {"Needy", 3}}) {
      manifest.m_AssetDataArray.push_back({name, index, eResType::kABAsset});
    }
    manifest.m_AssetDataArray.push_back({"Stage", 1, eResType::kABScene});
    for (const std::string bundle : {"notes", "shared", "needy"}) {
      WriteScratchFile("Res/Assets/dl/" + bundle, Pack::Zip({{"Note.txt", "hello"}, {"Needy.txt", ""}}));
    }
    WriteScratchFile("Res/Assets/dl/broken", "no zip");
    Install(BytesOf(manifest));
  }

  void Queue(ResLoader& loader, const std::string& name) {
    loader.Add2Load(name, {kNoOwner, [this](bool ok, IRes& res) { Hear((ok ? "got " : "no ") + res.name()); }});
  }
  void Start(ResLoader& loader) {
    loader.LoadAsync({kNoOwner, [this] { Hear("done"); }});
  }

  void Hear(std::string what) { m_Heard.push_back(std::move(what)); }
  void OnAsyncLoadFinish(ResLoader&, AssetBundleRes& res) override { Hear("bundle " + res.name()); }
  void OnAsyncLoadFinish(ResLoader&, AssetRes& res) override { Hear("asset " + res.name()); }
  void OnAllTaskFinish(ResLoader&) override { Hear("all"); }
  using IResLoaderStrategy::OnAsyncLoadFinish;

  std::vector<std::string> m_Heard;
  ScopedResLoader m_Loader{"first"}, m_Other{"second"};
};

TEST_F(LoadingTest, AResourceIsSharedUntilItsLastOwnerLetsGo) {
  const int before = ResMgr::S().totalResCount();
  EXPECT_EQ(m_Loader->LoadSync<TextAsset>("note")->Text(), "hello");
  EXPECT_EQ(m_Other->LoadSync("NOTE"), m_Loader->LoadSync("Note"));
  EXPECT_EQ(ResMgr::S().GetRes("dl/shared")->refCount(), 2);

  m_Loader.Recycle();
  EXPECT_EQ(AssetBundleRes::activeCount(), 2);
  m_Other.Recycle();
  EXPECT_EQ(AssetBundleRes::activeCount(), 0);
  EXPECT_EQ(ResMgr::S().totalResCount(), before + 3);
  Step();
  EXPECT_EQ(ResMgr::S().totalResCount(), before);
  EXPECT_EQ(ResLoader::activeResLoaderCount(), 0);
}

TEST_F(LoadingTest, DependenciesLoadFirstAndUsersHearBeforeTheLoader) {
  m_Other->Add2Load("dl/notes");
  m_Other->LoadAsync();
  m_Loader->SetStrategy(this);
  Queue(*m_Loader, "Note");
  Start(*m_Loader);
  EXPECT_LT(m_Loader->progress(), 1);
  Step(4);
  EXPECT_THAT(m_Heard, ElementsAre("bundle dl/shared", "bundle dl/notes", "got Note", "asset Note", "all", "done"));

  m_Heard.clear();
  Queue(*m_Other, "Note");
  Queue(*m_Other, "Stage");
  Start(*m_Other);
  EXPECT_THAT(m_Heard, ElementsAre("got Note", "got Stage", "done"));
}

TEST_F(LoadingTest, ALoadThatCannotSucceedFailsAndCompletesItsLoader) {
  ResFactory::RegisterResCreate("Unlisted", &AssetRes::Allocate);
  for (const auto& [name, error] :
       {std::pair<std::string, const char*>{"dl/broken", "Failed Load AssetBundle:dl/broken"},
        {"Lost", "Not Find AssetBundleImage:dl/broken"},
        {"Needy", "Not Find AssetBundleImage:dl/needy"},
        {"Ghost", "Failed Load Asset:Ghost"},
        {"Unlisted", "Not Find AssetData For Asset:Unlisted"}}) {
    m_Heard.clear();
    ClearLog();
    ScopedResLoader loader("failing");
    Queue(*loader, name);
    Start(*loader);
    Step(4);
    EXPECT_THAT(m_Heard, ElementsAre("no " + name, "done"));
    EXPECT_FALSE(loader->IsAllResLoadSuccess()) << name;
    EXPECT_TRUE(Logged(error)) << name;
  }
  EXPECT_EQ(m_Loader->LoadSync("Lost"), nullptr);
}

TEST_F(LoadingTest, UnknownNamesAreReported) {
  EXPECT_EQ(m_Loader->LoadSync("Nowhere"), nullptr);
  EXPECT_EQ(m_Loader->LoadSync("Resources/Nowhere"), nullptr);
  EXPECT_THAT(LoggedErrors(), ElementsAre("Not Find ResCreate For Res:Nowhere", "Failed to Load Res:Nowhere",
                                          "Failed to Load Asset From Resources:Nowhere"));
}

TEST_F(LoadingTest, ReleasingAResourceInFlightStillCompletesTheLoader) {
  Queue(*m_Loader, "Resources/Config/AppConfig");
  Queue(*m_Loader, "Resources/Config/GameConfig");
  Start(*m_Loader);
  m_Loader->ReleaseRes("Resources/Config/AppConfig");
  EXPECT_THAT(m_Heard, testing::IsEmpty());
  Step(2);
  EXPECT_THAT(m_Heard, testing::Contains("done").Times(1));

  m_Heard.clear();
  Queue(*m_Other, "Note");
  Start(*m_Other);
  m_Other->ReleaseRes("dl/shared");
  EXPECT_THAT(m_Heard, ElementsAre("no Note", "done"));
}

TEST_F(LoadingTest, ARecycledLoaderHearsNothingMore) {
  Queue(*m_Loader, "Note");
  Start(*m_Loader);
  Step(2);
  m_Loader.Recycle();
  m_Other->Add2Load("dl/shared", {kNoOwner, [this] { m_Other.Recycle(); }});
  Start(*m_Other);
  Step(4);
  EXPECT_THAT(m_Heard, testing::Not(testing::Contains("got Note")));
  EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(LoadingTest, EightLoadsRunAtATime) {
  for (int i = 0; i < 9; ++i) Queue(*m_Loader, Format("Resources/Absent{0}", i));
  Start(*m_Loader);
  Step();
  EXPECT_EQ(m_Heard.size(), 8u);
  Step();
  EXPECT_THAT(std::vector(m_Heard.begin() + 8, m_Heard.end()), ElementsAre("got Resources/Absent8", "done"));
}

TEST_F(LoadingTest, ClosingABundleTakesItsAssetsAlongOnlyWhenAsked) {
  for (const bool takeAlong : {false, true}) {
    m_Loader->LoadSync("Note");
    m_Loader->UnloadImage(takeAlong);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
    EXPECT_EQ(ResMgr::S().GetAsset<TextAsset>("Note") == nullptr, takeAlong);
    m_Loader->ReleaseAllRes();
  }
}

TEST_F(LoadingTest, PicturesComeFromTheWeb) {
  const ScriptedServer picture(200, Bitmap(3, 2).ToPng()), junk(200, "junk"), missing(404, "");
  const std::string good = "NetImage:" + picture.Url(), abandoned = "NetImage:" + picture.Url("/other");
  for (const std::string& name : {good, abandoned, "NetImage:" + junk.Url(), "NetImage:" + missing.Url()}) {
    Queue(*m_Loader, name);
  }
  Start(*m_Loader);
  m_Loader->ReleaseRes(abandoned);
  Step(3);
  EXPECT_THAT(m_Heard, testing::UnorderedElementsAre("got " + good, "no " + abandoned, "no NetImage:" + junk.Url(),
                                                     "no NetImage:" + missing.Url(), "done"));
  EXPECT_EQ(ResMgr::S().GetAsset<Sprite>(good)->Size(), Vec2(3, 2));
  EXPECT_EQ(LoggedErrors().size(), 2u);

  m_Loader->Add2Load("NetImage:abc");
  EXPECT_EQ(ResMgr::S().GetRes<NetImageRes>("NetImage:abc")->localResPath(), Scratch() / "Photos\\Photo_1099313834");
}

TEST_F(LoadingTest, TextsComeFromTheWebAsTheyAre) {
  constexpr std::string_view kMarked = "\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F dich";
  const ScriptedServer text(200, std::string(kMarked)), missing(404, "");
  const std::string good = "NetText:" + text.Url(), abandoned = "NetText:" + text.Url("/other");
  for (const std::string& name : {good, abandoned, "NetText:" + missing.Url()}) Queue(*m_Loader, name);
  Start(*m_Loader);
  m_Loader->ReleaseRes(abandoned);
  Step(3);
  EXPECT_THAT(m_Heard,
              testing::UnorderedElementsAre("got " + good, "no " + abandoned, "no NetText:" + missing.Url(), "done"));
  EXPECT_EQ(ResMgr::S().GetAsset<TextAsset>(good)->Text(), kMarked);
  EXPECT_THAT(LoggedErrors(), ElementsAre(Format("Res:{0}, WWW Errors:HTTP status 404", missing.Url())));
}

}  // namespace
}  // namespace Tovane
