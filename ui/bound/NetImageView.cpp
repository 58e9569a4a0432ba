#include "ui/bound/NetImageView.h"

#include "platform/base/Format.h"
#include "res/loading/ResMgr.h"

namespace Tovane {

void NetImageView::OnWake() {
  if (!m_Image) m_Image = GetNode().Get<RawImage>();
  Request();
}

void NetImageView::OnDestroy() {
  Release(m_Res);
  Release(m_PreRes);
}

void NetImageView::SetImageUrl(const std::string& url) {
  if (url == m_Url) return;
  m_Url = url;
  Request();
}

void NetImageView::Request() {
  Release(m_PreRes);
  if (m_Res) {
    m_Res->UnRegisteResListener({this, &NetImageView::OnLoaded});
    if (m_HideWhenLoading) {
      Release(m_Res);
    } else {
      m_PreRes = std::exchange(m_Res, nullptr);  // Its reference goes with it.
    }
  }
  if (m_Image && !m_PreRes) m_Image->SetEnabled(false);
  if (m_Url.empty()) return;

  IRes* res = ResMgr::S().GetRes(Format("{0}{1}", m_PrefixKey, m_Url), true);
  if (!res) return;
  m_Res = res;
  res->AddRef();
  res->RegisteResListener({this, &NetImageView::OnLoaded});
  res->LoadAsync();
}

// A picture that failed leaves the one before it on screen, held as the current one, so that the next request lets go
// of it and nothing else does.
void NetImageView::OnLoaded(bool success, IRes& res) {
  if (&res != m_Res.Get()) return;
  if (!success) {
    if (!m_PreRes) return;
    Release(m_Res);
    m_Res = std::exchange(m_PreRes, nullptr);
    return;
  }
  Release(m_PreRes);
  if (!m_Image) return;
  m_Image->SetEnabled(true);
  if (const auto picture = AssetCast<Sprite>(res.asset())) m_Image->SetTexture(picture);
  m_ShowCallback();
}

void NetImageView::Release(Ref<IRes>& res) {
  if (!res) return;
  const Ref<IRes> released = std::exchange(res, nullptr);
  released->UnRegisteResListener({this, &NetImageView::OnLoaded});
  released->SubRef();
}

}  // namespace Tovane
