// For trying QR codes out: a button draws one beside a picture.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace Tovane {

class QRCodeDrawDemo : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_TextTest, QRCode, DrawButton, QRCodeText); }
  void OnFirstFrame() override;

  void DrowQRCode(const std::string& formatStr);

 private:
  SpritePtr m_TextTest;
  Ref<RawImage> QRCode;
  Ref<Button> DrawButton;
  std::string QRCodeText;
};

}  // namespace Tovane
