// The photo of a player record, as a downloaded picture of the "FBPhoto:" kind, at the size the template asks for.
#pragma once

#include "social/facebook/FacebookUserInfo.h"
#include "ui/bound/NetImageView.h"

namespace Tovane {

class FBPhotoView : public NetImageView {
 public:
  void Describe(Fields& fields) override {
    NetImageView::Describe(fields);
    OPTIONAL_FIELDS(m_PhotoWidth, m_PhotoHeight);
  }

  const UserInfoBase* userBase() const { return m_UserBase.get(); }
  // None clears the picture.
  void SetUserBase(std::shared_ptr<const UserInfoBase> user);

 private:
  int m_PhotoWidth = -1, m_PhotoHeight = -1;  // Negative: the Graph API's own size.
  std::shared_ptr<const UserInfoBase> m_UserBase;
};

}  // namespace Tovane
