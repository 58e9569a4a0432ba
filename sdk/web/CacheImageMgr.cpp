#include "sdk/web/CacheImageMgr.h"

#include "core/log/Log.h"
#include "platform/data/Settings.h"
#include "platform/render/Sprite.h"
#include "platform/services/levels/ServiceSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "res/files/FilePath.h"
#include "res/files/PathHelper.h"

namespace Tovane {

CacheImageMgr::CacheImageMgr() : path(FilePath::persistentDataPath()) {
  while (path.ends_with('/')) path.pop_back();
}

std::string CacheImageMgr::IdOf(const std::string& url) { return std::to_string(PathHelper::StringHash(url)); }

void CacheImageMgr::DownLoad(const std::string& url, const std::string& identifyId, const std::string& fileName,
                             OnTexture action) {
  if (url.empty()) return;
  const std::string name = Format(m_PictureSuffix, identifyId);
  if (IsExistTarget(fileName, name)) {
    return HttpWwwRequest::S().GetTexture("file://" + GetPathByName(fileName, name), std::move(action), true);
  }
  if (const auto waiting = m_DicNetCache.find(url); waiting != m_DicNetCache.end()) {
    return waiting->second.push_back(std::move(action));
  }
  m_DicNetCache[url].push_back(std::move(action));
  HttpWwwRequest::S().GetTexture(Http::Normalised(url),
                                 {this, [this, url, fileName, name](std::shared_ptr<Bitmap> texture) {
                                    SaveTex2Local(fileName, name, texture.get());
                                    const auto waiting = m_DicNetCache.find(url);
                                    if (waiting == m_DicNetCache.end()) return Log::e("error: url={0}", url);
                                    // Callbacks that join meanwhile are called too.
                                    for (size_t i = 0; i < waiting->second.size(); ++i) {
                                      const OnTexture callback = waiting->second[i];
                                      callback(texture);
                                    }
                                    m_DicNetCache.erase(url);
                                  }});
}

void CacheImageMgr::SetPicture(const Ref<Image>& image, const std::string& url, const std::string& fileName,
                               std::function<void(Image&, SpritePtr)> show) {
  if (url.empty()) return;
  DownLoad(url, IdOf(url), fileName, {kNoOwner, [image, show](std::shared_ptr<Bitmap> texture) {
                                        if (texture && image) show(*image, Sprite::FromPixels(*texture));
                                      }});
}

void CacheImageMgr::SetIcon(Image& image, const std::string& pictureUrl, bool nativesize, const std::string& fileName) {
  SetPicture(Ref<Image>(&image), pictureUrl, fileName, [nativesize](Image& shown, SpritePtr sprite) {
    shown.SetSprite(std::move(sprite));
    if (nativesize) shown.SetNativeSize();
  });
}

void CacheImageMgr::SetIcon(RawImage& image, const std::string& userurl, const std::string& fileName) {
  SetPicture(Ref<Image>(&image), userurl, fileName,
             [](Image& shown, SpritePtr sprite) { static_cast<RawImage&>(shown).SetTexture(std::move(sprite)); });
}

void CacheImageMgr::SetFBHeadIcon(Image& image, const std::string& fileName, const std::string& userid) {
  if (userid.empty()) return;
  const std::string url =
      Settings::Read<ServicesSettings>("services").profilePictureAddress + Format("/{0}/picture?type=large", userid);
  if (!IsExistTarget(fileName, Format(m_PictureSuffix, IdOf(url)))) {
    KeyValueStore::SetString(HttpWwwRequest::FB_RECOARD_LOGIN_NAME, "");
  }
  SetIcon(image, url, false, "Cache");
}

bool CacheImageMgr::IsExistTarget(const std::string& fileName, const std::string& name) const {
  return Files::Exists(GetPathByName(fileName, name));
}

void CacheImageMgr::SaveTex2Local(const std::string& fileName, const std::string& name, const Bitmap* tex) const {
  if (!tex) return;
  try {
    Files::MakeFolder(GetPathByName(fileName));
    Files::Replace(GetPathByName(fileName, name), tex->ToPng());
  } catch (const std::exception& error) {
    Log::e(error);
  }
}

std::string CacheImageMgr::GetPathByName(const std::string& fileName, const std::string& name) const {
  return GetPathByName(fileName) + "/" + name;
}

std::string CacheImageMgr::GetPathByName(const std::string& fileName) const { return path + "/" + fileName; }

}  // namespace Tovane
