/*
 * Turns a player record into a picture address for the base view: user 123 at 100 by 100 becomes
 * "123?100&100", or "123" if either side is negative.
 */
#include "social/facebook/FBPhotoView.h"

#include "social/facebook/FBPhotoRes.h"

namespace Tovane {

void FBPhotoView::SetUserBase(std::shared_ptr<const UserInfoBase> user) {
  m_UserBase = std::move(user);
  if (!m_UserBase) return SetImageUrl("");
  SetPrefixKey(FBPhotoRes::PREFIX_KEY);
  const bool sized = m_PhotoWidth >= 0 && m_PhotoHeight >= 0;
  SetImageUrl(sized ? FBPhotoRes::CreatePhotoURL(m_UserBase->userID, m_PhotoWidth, m_PhotoHeight) : m_UserBase->userID);
}

}  // namespace Tovane
