/*
 * Loads scenes through SceneMgr, from bundles and from the built-in set, both at once and over
 * frames, and checks what is then loaded, logged and still held. Asynchronous answers arrive as
 * texts in m_Heard, so a test starts a load, steps frames until the text is there, and compares.
 * The loader that SceneMgr keeps and the count of active bundles show whether resources were let
 * go.
 */
#include "core/game/scenes/SceneHome.h"
#include "res/kinds/AssetBundleRes.h"
#include "res/manifest/AssetDataTable.h"
#include "res/scenes/SceneMgr.h"
#include "tests/res/DownloadsTest.h"
#include "tools/pack/ZipWriter.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The real package, which carries Home in a bundle; "Hollow" is a scene in a bundle of the test's own that lacks its
// template.
class SceneMgrTest : public DownloadsTest {
 protected:
  // The manifest must list "Hollow" before its bytes are installed. The zip holds Scenes/Other.tpl
  // only, so the bundle itself can be opened while the template of "Hollow" is not in it.
  SceneMgrTest() {
    Brindlecote::Game::RegisterSceneClasses();
    Manifest manifest = WithBundles({{"dl/hollow"}});
    manifest.m_AssetDataArray.push_back({"Hollow", 0, eResType::kABScene});
    WriteScratchFile("Res/Assets/dl/hollow", Pack::Zip({{"Scenes/Other.tpl", "Other\n"}}));
    Install(BytesOf(manifest));
  }

  // Puts scene and outcome into one text, such as "Home ok", so that a single ElementsAre checks
  // names, results and their order.
  SceneMgr::SceneLoaded Record() {
    return {kNoOwner,
            [this](const std::string& scene, bool ok) { m_Heard.push_back(scene + (ok ? " ok" : " failed")); }};
  }

  std::vector<std::string> m_Heard;
};

TEST_F(SceneMgrTest, ABundleSceneLoadsOverFramesAndItsBundleClosesOnceItStands) {
  const AssetData* listed = AssetDataTable::S().GetAssetData("Home");
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->m_AssetType, eResType::kABScene);

  SceneMgr::S().LoadABSceneAsync("Home", Record());
  EXPECT_TRUE(StepUntil([&] { return !m_Heard.empty(); }));
  EXPECT_THAT(m_Heard, ElementsAre("Home ok"));
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home"));
  EXPECT_TRUE(Scene::Current().FindBehaviour<Brindlecote::Game::SceneHomeCtrller>());
  // The loader outlives its bundle: it is still current although no bundle is active any more.
  EXPECT_TRUE(SceneMgr::S().currentLoader());
  EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(SceneMgrTest, ASceneThatTheManifestLacksIsAnsweredAtOnceAndKeepsTheLoader) {
  ASSERT_TRUE(SceneMgr::S().LoadABSceneFromSync("Home", LoadSceneMode::Single));
  ResLoader* loader = SceneMgr::S().currentLoader();
  ASSERT_TRUE(loader);

  SceneMgr::S().LoadABSceneAsync("Attic", Record());
  // No frame is stepped before this check, so the failure must have been answered inside the call.
  EXPECT_THAT(m_Heard, ElementsAre("Attic failed"));
  EXPECT_FALSE(SceneMgr::S().LoadABSceneFromSync("Attic"));
  EXPECT_EQ(SceneMgr::S().currentLoader(), loader);
  // One error comes from the asynchronous call and one from the synchronous one.
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Not Find AssetData For Asset:Attic"),
                                          HasSubstr("Not Find AssetData For Asset:Attic")));
}

TEST_F(SceneMgrTest, ABundleWithoutTheScenesTemplateFailsAndIsReleased) {
  EXPECT_FALSE(SceneMgr::S().LoadABSceneFromSync("Hollow"));
  EXPECT_EQ(AssetBundleRes::activeCount(), 0);

  SceneMgr::S().LoadABSceneAsync("Hollow", Record());
  EXPECT_TRUE(StepUntil([&] { return !m_Heard.empty(); }));
  EXPECT_THAT(m_Heard, ElementsAre("Hollow failed"));
  EXPECT_EQ(AssetBundleRes::activeCount(), 0);
  EXPECT_THAT(Scenes::Loaded(), IsEmpty());
  const std::vector<std::string> errors = LoggedErrors();
  // The synchronous load ran first, so its message is the first error and the asynchronous one the
  // last; errors between them are not checked.
  EXPECT_THAT(errors.front(), HasSubstr("SceneManager LoadABSceneFromSync Failed! SceneName:Hollow"));
  EXPECT_THAT(errors.back(), HasSubstr("SceneManager LoadABSceneAsync Not Done! SceneName:Hollow"));
}

TEST_F(SceneMgrTest, ABuiltInSceneLoadDropsTheBundlesLoader) {
  ASSERT_TRUE(SceneMgr::S().LoadABSceneFromSync("Home"));
  // Additive keeps Home beside Boots. The asynchronous load of Home below gives no mode and leaves
  // Home alone.
  EXPECT_TRUE(SceneMgr::S().LoadBuildInSceneSync("Boots", LoadSceneMode::Additive));
  EXPECT_FALSE(SceneMgr::S().currentLoader());
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home", "Boots"));

  SceneMgr::S().LoadBuildInSceneAsync("Home", Record());
  SceneMgr::S().LoadBuildInSceneAsync("Attic", Record());
  EXPECT_FALSE(SceneMgr::S().LoadBuildInSceneSync("Attic"));
  EXPECT_TRUE(StepUntil([&] { return m_Heard.size() == 2; }));
  // Attic was asked for second but fails before Home is done, so the answers come in order of
  // completion. The synchronous Attic load adds no text here.
  EXPECT_THAT(m_Heard, ElementsAre("Attic failed", "Home ok"));
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home"));
  // The spelling in both messages has to match what SceneMgr logs, letter for letter.
  EXPECT_TRUE(Logged("SceneManager LoadBuildInSceneSysn Failed! SceneName:Attic"));
  EXPECT_TRUE(Logged("SceneManager LoadBuindInSceneAsync Not Done! SceneName:Attic"));
}

}  // namespace
}  // namespace Tovane
