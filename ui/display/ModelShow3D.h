// A model shown inside the interface: a camera films it into a texture, which a raw image shows. Each model's stage
// stands apart from the others, further along x, on a layer of its own.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "platform/base/Enum.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"

namespace Tovane {

NAMED_ENUM(RenderTextureFormat, ARGB32, Depth, ARGBHalf);
NAMED_ENUM(FilterMode, Point, Bilinear, Trilinear);
NAMED_ENUM(TextureWrapMode, Repeat, Clamp, Mirror, MirrorOnce);

// What a model's texture is made with. Textures hold 8-bit colour whatever the format says, and no depth.
struct RenderTextureConfig {
  void Describe(Fields& fields) { OPTIONAL_FIELDS(m_Size, m_Depth, m_Format, m_FilterMode, m_WrapMode, m_ReadWrite); }

  std::shared_ptr<RenderTexture> Allocate() const;

  Vec2 m_Size{256, 256};
  int m_Depth = 0;
  RenderTextureFormat m_Format = RenderTextureFormat::ARGBHalf;
  FilterMode m_FilterMode = FilterMode::Bilinear;
  TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;
  bool m_ReadWrite = false;
};

class ModelShow3D : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Image, m_Camera, m_Config); }
  void OnWake() override;
  void OnDestroy() override;

  Node* cameraRoot() const { return m_Camera ? &m_Camera->GetNode() : nullptr; }
  const std::shared_ptr<RenderTexture>& Texture() const { return m_RenderTexture; }

 private:
  Ref<RawImage> m_Image;
  Ref<Camera> m_Camera;
  RenderTextureConfig m_Config;
  std::shared_ptr<RenderTexture> m_RenderTexture;
};

class ModelShow3DMgr : public TTetherSingleton<ModelShow3DMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/ModelShow3DMgr"};
  static constexpr int kModelLayer = 9;

  // Takes the model's camera onto a stage of its own.
  void AddModelShow(ModelShow3D& show);
  Vec3 RequestNextPosition();

 private:
  int m_OffsetX = 100;
  int m_NextCount = 0;
};

}  // namespace Tovane
