// Finds, among candidate vectors, the one nearest to a target by a weighted squared distance, one weight for each axis.
//
//   VectorEngine engine(3);
//   engine.AddSourceData(candidates);
//   std::shared_ptr<VectorData> nearest = engine.Query(target);
//
// A coordinate or weight that an array lacks counts 0, and a candidate whose score is not a number sorts last.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/kits/vectors/VectorData.h"

namespace Tovane {

class VectorEngine {
 public:
  // Without weights, every axis weighs 1.
  explicit VectorEngine(int dimension, std::vector<float> weight = {});

  void SetDiamensionWeight(std::vector<float> weight) { m_DiamensionWeight = std::move(weight); }
  void AddSourceData(std::shared_ptr<VectorData> data);
  void AddSourceData(std::span<const std::shared_ptr<VectorData>> data);

  // Scores every candidate against the target and sorts them, nearest first; the list keeps that order. Null when
  // there is no candidate.
  std::shared_ptr<VectorData> Query(VectorData& target);
  void SortData(VectorData& target);

  // Null outside the list.
  std::shared_ptr<VectorData> GetData(int index) const;
  int Count() const { return static_cast<int>(m_SourceDataList.size()); }

  // Sums over the target's axes.
  float SqrMagnitude(VectorData& target, VectorData& source);
  // Ratio scores, which the engine itself does not use: an axis whose target is below 0.8 of the source is skipped.
  float SqrMagnitude2(VectorData& target, VectorData& source);
  static float CalculateSingleAxis(float target, float source);

 private:
  float Weight(int axis) const;

  std::vector<std::shared_ptr<VectorData>> m_SourceDataList;
  [[maybe_unused]] int m_Dimension;
  std::vector<float> m_DiamensionWeight;
  float m_CalculateTemp = 0;
};

}  // namespace Tovane
