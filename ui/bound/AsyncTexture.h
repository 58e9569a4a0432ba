// A picture loaded by its resource name into a raw image, hidden until it has arrived. A late answer for a name that
// was since replaced is ignored.
#pragma once

#include "platform/widgets/Image.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class AsyncTexture : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_RawImage, m_TexturePath, m_AutoHide); }
  void OnWake() override;
  void OnDestroy() override;

  const std::string& texturePath() const { return m_TexturePath; }
  void SetTexturePath(const std::string& path);
  void LoadTexture(const std::string& path);

  // Null clears the picture and hides the image.
  void SetSprite(const SpritePtr& sprite);

 private:
  void OnLoaded(bool success, IRes& res);

  Ref<RawImage> m_RawImage;
  std::string m_TexturePath;
  bool m_AutoHide = true;
  Ref<ResLoader> m_ResLoader;
};

}  // namespace Tovane
