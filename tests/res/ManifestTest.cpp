#include "platform/base/Strings.h"
#include "platform/data/BinaryRecords.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/KeyValueStore.h"
#include "res/files/FileMgr.h"
#include "res/manifest/AssetDataTable.h"
#include "tests/res/DownloadsTest.h"

namespace Tovane {
namespace {

using namespace std::string_literals;
using ManifestTest = DownloadsTest;

// Written out by hand as another writer might: its own library and ids, an inline array, shared strings, a run of
// nulls, and members in another order.
const std::string kForeignManifest =
    "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"
    "\x0c\2\0\0\0\5Other"
    "\5\1\0\0\0\x25Tovane.AssetDataPackage+SerializeData\4\0\0\0"
    "\x0bm_BuildTime\5m_Key\x0dm_ABUnitArray\x10m_AssetDataArray\0\1\4\4\x09"
    "\x0fTovane.ABUnit[]\2\0\0\0\x12Tovane.AssetData[]\2\0\0\0\2\0\0\0"
    "\x07\0\0\0\0\0\0\0"
    "\6\3\0\0\0\1k"
    "\x09\4\0\0\0"
    "\x0a"
    "\x07\4\0\0\0\0\1\0\0\0\1\0\0\0\4\x0dTovane.ABUnit\2\0\0\0\x09\5\0\0\0"
    "\5\5\0\0\0\x0dTovane.ABUnit\3\0\0\0\6abName\x09"
    "abDepends\x08"
    "fileSize\1\6\0\x08\2\0\0\0"
    "\x09\3\0\0\0"
    "\x11\6\0\0\0\3\0\0\0\x09\3\0\0\0\x0d\2"
    "\x2a\0\0\0"
    "\x0b"s;

TEST_F(ManifestTest, RecordsOfAnotherWriterAreUnderstood) {
  EXPECT_EQ(WriteJson(ReadBinaryRecords(kForeignManifest, Manifest::kShape)),
            R"({"m_Key":"k","m_ABUnitArray":[{"abName":"k","abDepends":["k",null,null],"fileSize":42}],)"
            R"("m_AssetDataArray":null,"m_BuildTime":7})");
}

TEST_F(ManifestTest, TruncatedAndGarbledFilesAreLoggedAndNeverCrash) {
  const std::string good = BytesOf(WithBundles({{"dl/a", {"dl/b"}}, {"dl/b"}}));
  const std::string path = Scratch() / "manifest";
  const auto load = [&](const std::string& bytes) {
    AssetDataTable table;
    ClearLog();
    std::filesystem::remove(path);  // Overwriting would wait for the disk.
    table.LoadPackageFromFile(WriteScratchFile("manifest", bytes));
    const bool loaded = !table.allAssetDataPackages().empty();
    EXPECT_NE(loaded, Logged(" AssetDataTable:" + path));
    return loaded;
  };

  EXPECT_TRUE(load(good));
  for (size_t at = 0; at < good.size(); ++at) {
    EXPECT_FALSE(load(good.substr(0, at))) << at;
    for (const char garbage : {'\0', '\x0e', '\x7f', '\xff'}) load(std::string(good).replace(at, 1, 1, garbage));
  }
}

TEST_F(ManifestTest, AnUnsoundDownloadIsRefusedWhole) {
  const auto withAsset = [](AssetData asset) {
    Manifest manifest = WithBundles({{"dl/a", {"Thing"}}});
    manifest.m_AssetDataArray.push_back(asset);
    return BytesOf(manifest);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"a circle", BytesOf(WithBundles({{"dl/a", {"dl/b"}}, {"dl/b", {"DL/A"}}}))},
      {"a circle through an asset", withAsset({"thing", 0, eResType::kABAsset})},
      {"a circle through the package", BytesOf(WithBundles({{"base/sounds", {"coin"}}}))},
      {"too high an index", withAsset({"x", 1, eResType::kABAsset})},
      {"a negative index", withAsset({"x", -1, eResType::kABAsset})},
      {"an absolute name", BytesOf(WithBundles({{"/etc/passwd"}}))},
      {"a way out", BytesOf(WithBundles({{"dl/../../cache/1"}}))},
      {"a way out by a dependency", BytesOf(WithBundles({{"dl/a", {"..\\b"}}}))},
      {"a way out by an alias", withAsset({"../x", 0, eResType::kAssetBundle})},
      {"an unknown class", Replace(BytesOf(WithBundles({{"dl/a"}})), "Tovane.ABUnit", "Tovane.Gadget")},
  };
  for (const auto& [fault, bytes] : cases) {
    ClearLog();
    Install(bytes);
    EXPECT_TRUE(Logged("Failed Load AssetDataTable:")) << fault;
    EXPECT_EQ(AssetDataTable::S().GetAssetDataPackage("dl"), nullptr) << fault;
    EXPECT_NE(AssetDataTable::S().GetAssetData("COIN"), nullptr) << fault;
  }
}

TEST_F(ManifestTest, ADownloadReplacesThePackagedManifestUnlessItIsOlder) {
  const int64_t packaged = AssetDataTable::S().GetAssetDataPackage("base")->buildTime();
  for (const int64_t buildTime : {packaged - 1, packaged}) {
    Install(BytesOf(WithBundles({{"base/new"}}, "base", buildTime)));
    EXPECT_EQ(AssetDataTable::S().GetAssetData("base/new") != nullptr, buildTime == packaged);
    EXPECT_EQ(AssetDataTable::S().GetAssetData("coin") != nullptr, buildTime != packaged);
  }
}

TEST_F(ManifestTest, ANewInstallDeletesTheDownloadedBundlesThatItSupersedes) {
  const std::string stale = WriteScratchFile("Res/Assets/base/sounds", "old");
  const std::string extra = WriteScratchFile("Res/Assets/base/extra", "old");
  Install(BytesOf(WithBundles({{"base/sounds"}, {"base/extra"}}, "base")));
  EXPECT_TRUE(Logged("Check Is New Install:False"));
  EXPECT_TRUE(Files::Exists(stale));

  KeyValueStore::SetInt("eirv_1988520905", KeyValueStore::GetInt("eirv_1988520905") ^ 4);
  ResMgr::S().ReloadABTable();
  EXPECT_FALSE(Files::Exists(stale));
  EXPECT_TRUE(Files::Exists(extra));
}

TEST_F(ManifestTest, BuiltPackagesAreSavedByFolderAndOnlyOneLanguageIsActive) {
  AssetDataTable built;
  for (const char* name : {"ui/i18res/cn/a", "ui/i18res/de/a", "ui/plain"}) built.AddAssetBundleName({name});
  EXPECT_TRUE(built.AddAssetData("ui/i18res/[de]", {"Hallo", 0, eResType::kABAsset}));
  EXPECT_FALSE(built.AddAssetData("ui/i18res/[de]", {"HALLO", 0, eResType::kABScene}));
  built.Save(Scratch() / "Res/Assets/");
  EXPECT_TRUE(Files::Exists(Scratch() / "Res/Assets/ui/i18res/de/asset_bindle_config.bin"));

  ResMgr::S().ReloadABTable();
  AssetDataTable& table = AssetDataTable::S();
  EXPECT_TRUE(table.GetAssetData("ui/plain") && table.GetAssetData("ui/i18res/cn/a"));
  EXPECT_EQ(table.GetAssetData("hallo"), nullptr);
  table.SwitchLanguage("de");
  EXPECT_EQ(table.GetAssetBundleName("hallo", 0), "ui/i18res/de/a");
}

TEST_F(ManifestTest, ADownloadedFileHidesThePackagedOne) {
  FileMgr& files = FileMgr::S();
  EXPECT_THAT(files.ReadSync("config/const.txt").value_or(""), testing::HasSubstr("SOUND_MAINBGM"));
  EXPECT_TRUE(files.FileExists("config/CONST.txt"));
  EXPECT_EQ(files.ReadSync("config/CONST.txt"), std::nullopt);
  WriteScratchFile("Res/config/const.txt", "downloaded");
  EXPECT_EQ(files.ReadSync("config/const.txt"), "downloaded");

  Folders::SetPackage(Scratch() / "absent.obb");
  EXPECT_EQ(FileMgr::ResetInstance().ReadSync("config/language.txt"), std::nullopt);
  EXPECT_TRUE(Logged("can't open apk"));
}

}  // namespace
}  // namespace Tovane
