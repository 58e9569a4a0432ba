// A player's Facebook photo: "FBPhoto:" and a user id, or "id?width&height" for a size. The first load asks the Graph
// API for it and keeps it as a JPEG in the photo folder; later loads, in this run or the next, read that file. A cached
// file that no longer decodes is deleted and the photo fetched again.
#pragma once

#include <optional>

#include "res/loading/PooledRes.h"

namespace Tovane {

class FBPhotoRes : public PooledRes<FBPhotoRes, AbstractRes> {
 public:
  static constexpr char PREFIX_KEY[] = "FBPhoto:";

  static std::string CreatePhotoURL(const std::string& userID, int width, int height);
  // "/123/picture", or "/123/picture?width=100&height=100" for "123?100&100"; none when what follows "?" is not two
  // whole numbers.
  static std::optional<std::string> URL2FBGetParam(const std::string& url);

  void OnAllocate() { SetUrl(name().substr(std::string_view(PREFIX_KEY).size())); }
  void SetUrl(const std::string& url);  // An empty one is ignored.

  const std::string& url() const { return m_Url; }
  std::string localResPath() const;
  bool needDownload() const { return IsWanted(); }
  int fileSize() const { return 1; }

  bool LoadSync() override { return false; }
  void LoadAsync() override;
  bool UnloadImage(bool) override { return false; }
  void OnCacheReset() override {}
  Routine StartIEnumeratorTask(Action finishCallback) override;

 private:
  void Download();
  float CalculateProgress() const override { return 0; }

  std::string m_Url;
  std::string m_HashCode;
};

}  // namespace Tovane
