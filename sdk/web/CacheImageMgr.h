// Pictures by address, kept as PNG files in a folder of the persistent data: a picture that is there is read from its
// file, and simultaneous requests for one address share a single download.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/widgets/Image.h"
#include "sdk/web/HttpWwwRequest.h"

namespace Tovane {

class CacheImageMgr : public TSingleton<CacheImageMgr> {
 public:
  using OnTexture = HttpWwwRequest::OnTexture;

  CacheImageMgr();

  // The picture from its file (fileName / identifyId + ".png") when there is one, else from the network, saved there.
  // None after a failure. An empty address does nothing and never calls back.
  void DownLoad(const std::string& url, const std::string& identifyId, const std::string& fileName, OnTexture action);

  // Under the id of the address's hash. The image, while it lasts, shows the whole picture; with `nativesize` at its
  // own size.
  void SetIcon(Image& image, const std::string& pictureUrl, bool nativesize, const std::string& fileName);
  void SetIcon(RawImage& image, const std::string& userurl, const std::string& fileName);

  // The user's profile picture, kept in "Cache". A user whose picture is not kept in `fileName` forgets the stored
  // name.
  void SetFBHeadIcon(Image& image, const std::string& fileName, const std::string& userid);

  bool IsExistTarget(const std::string& fileName, const std::string& name) const;
  // Makes the folder when it is missing.
  void SaveTex2Local(const std::string& fileName, const std::string& name, const Bitmap* tex) const;
  std::string GetPathByName(const std::string& fileName, const std::string& name) const;
  std::string GetPathByName(const std::string& fileName) const;

  // The picture id of an address: its hash in decimal.
  static std::string IdOf(const std::string& url);

 private:
  static constexpr char m_PictureSuffix[] = "{0}.png";

  void SetPicture(const Ref<Image>& image, const std::string& url, const std::string& fileName,
                  std::function<void(Image&, SpritePtr)> show);

  std::string path;
  std::map<std::string, std::vector<OnTexture>> m_DicNetCache;
};

}  // namespace Tovane
