// The share card: a title, a picture and the QR code of the game's link. It has itself photographed and shared, and
// when the share has finished it closes and tells the game, which rewards it.
#pragma once

#include "platform/widgets/Image.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class SharePanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

  static SpritePtr ShowQRCode(const std::string& str, int width, int height);
  static Bitmap GeneQRCode(const std::string& formatStr, int width, int height);

 protected:
  void OnUIInit() override { Bind(m_BtnClose, &SharePanel::CloseSelfPanel); }
  void OnOpen() override;
  // Takes the type and, for "diy", the level's id.
  void OnPanelOpen(const Args& args) override;
  void OnClose() override;

 private:
  void ShowCard(const std::string& levelId);
  void Share();

  Ref<Image> m_Imgbg;
  Ref<RawImage> m_RawImageQRCode;
  Ref<Node> m_Objhome, m_Objwin, m_Objgame, m_Objdiy;
  Ref<Button> m_BtnClose;

  std::string m_Type;
  bool m_SharedFlag = false;
  RoutineId m_Capture = RoutineId::None;
};

}  // namespace Tovane
