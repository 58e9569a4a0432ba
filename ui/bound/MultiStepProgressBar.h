// Progress shown by fill images: several that each take a share of the bar, or that share it evenly, and a marker that
// moves along a line with the progress.
#pragma once

#include "platform/widgets/Image.h"

namespace Tovane {

class MultiStepProgressBar : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_AutoBiild, m_TargetImages, m_Precents, m_Progress); }
  // With autoBiild, each image's share is its width over the bar's.
  void OnWake() override;

  float progress() const { return m_Progress; }
  void SetProgress(float progress);  // Clamped to 0 to 1.

  const std::vector<Ref<Image>>& targetImages() const { return m_TargetImages; }
  void SetTargetImages(std::vector<Ref<Image>> images) { m_TargetImages = std::move(images); }
  const std::vector<float>& precents() const { return m_Precents; }
  void SetPrecents(std::vector<float> shares) { m_Precents = std::move(shares); }

 private:
  void Refresh();

  bool m_AutoBiild = false;
  std::vector<Ref<Image>> m_TargetImages;
  float m_Progress = 0;
  std::vector<float> m_Precents;
};

class StepProgressBar : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_TargetImages, m_Progress); }
  void OnWake() override { SetProgress(m_Progress); }

  float progress() const { return m_Progress; }
  void SetProgress(float progress);

 private:
  std::vector<Ref<Image>> m_TargetImages;
  float m_Progress = 0;
};

class ProgressPositionSetter : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    OPTIONAL_FIELDS(m_Target, m_StartLocalPosition, m_EndLocalPosition, m_Progress);
  }

  void OnWake() override { SetProgress(m_Progress); }

  float progress() const { return m_Progress; }
  void SetProgress(float progress);  // Not clamped: beyond 1 it goes on along the line.

 private:
  float m_Progress = 0;
  Ref<Node> m_Target;
  Vec3 m_StartLocalPosition, m_EndLocalPosition;
};

}  // namespace Tovane
