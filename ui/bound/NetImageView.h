// A picture downloaded from an address, shown in a raw image. While the next one loads it shows nothing, or keeps the
// last picture on screen; a picture that fails to arrive leaves what was shown.
#pragma once

#include "platform/widgets/Image.h"
#include "res/loading/AbstractRes.h"

namespace Tovane {

class NetImageView : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Image, m_PrefixKey, m_Url, m_HideWhenLoading); }
  void OnWake() override;
  void OnDestroy() override;

  const std::string& imageUrl() const { return m_Url; }
  void SetImageUrl(const std::string& url);  // Requests it, unless it is the address already shown or loading.

  const std::string& prefixKey() const { return m_PrefixKey; }
  void SetPrefixKey(std::string prefix) { m_PrefixKey = std::move(prefix); }

  void SetHideWhenLoading(bool hide) { m_HideWhenLoading = hide; }

  // Replaces the callback that runs after each picture shown.
  void RegisterShowCallback(Action callback) { m_ShowCallback = std::move(callback); }

  // What is held: the picture shown or on its way, and the one kept on screen meanwhile.
  IRes* Current() const { return m_Res.Get(); }
  IRes* Placeholder() const { return m_PreRes.Get(); }

 protected:
  void Request();

 private:
  void OnLoaded(bool success, IRes& res);
  void Release(Ref<IRes>& res);

  Ref<RawImage> m_Image;
  std::string m_PrefixKey = "NetImage:";
  std::string m_Url;
  bool m_HideWhenLoading = true;
  Ref<IRes> m_Res, m_PreRes;  // Each holds one reference while it is set.
  Action m_ShowCallback;
};

}  // namespace Tovane
