/*
 * Scores each candidate by its weighted squared distance to the target, then sorts the candidate
 * list itself by score, so that Query can return its first entry. The scores are kept in the
 * candidates, and each query overwrites those of the one before. The two ratio scorers stand apart
 * from this path.
 */
#include "core/kits/vectors/VectorEngine.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/base/Reversed.h"

namespace Tovane {
namespace {

constexpr float kSkippedRatio = 0.8f;

float At(std::span<const float> values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0f;
}

// NaN is neither below nor above anything, so a plain comparison would break the sort's ordering; it goes last.
bool Nearer(const std::shared_ptr<VectorData>& a, const std::shared_ptr<VectorData>& b) {
  const float x = a->vectorScore(), y = b->vectorScore();
  if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
  return x < y;
}

// Ratios 0.9, 1.1 and 1.5 give about 90, 200 and 200. Above 1.2 the value falls by 50 for each
// whole step of the ratio and turns negative past 5.5.
float RatioContribution(float ratio) {
  if (ratio < 1) return 100 * ratio;
  if (ratio < 1.2f) return 1000 * (ratio - 1) + 100;
  return -50 * (ratio - 1.5f) + 200;
}

}  // namespace

VectorEngine::VectorEngine(int dimension, std::vector<float> weight)
    : m_Dimension(dimension), m_DiamensionWeight(std::move(weight)) {
  // A negative dimension counts as 0 and leaves no weights.
  if (m_DiamensionWeight.empty()) m_DiamensionWeight.assign(static_cast<size_t>(std::max(0, dimension)), 1.0f);
}

// SortData dereferences every entry, so a null pointer must not be added.
void VectorEngine::AddSourceData(std::shared_ptr<VectorData> data) { m_SourceDataList.push_back(std::move(data)); }

void VectorEngine::AddSourceData(std::span<const std::shared_ptr<VectorData>> data) {
  m_SourceDataList.insert(m_SourceDataList.end(), data.begin(), data.end());
}

std::shared_ptr<VectorData> VectorEngine::Query(VectorData& target) {
  SortData(target);
  return GetData(0);
}

void VectorEngine::SortData(VectorData& target) {
  for (const std::shared_ptr<VectorData>& candidate : Reversed(m_SourceDataList)) {
    // The setter passes the distance through AdjustValue, so the sort compares adjusted scores.
    candidate->vectorScore(SqrMagnitude(target, *candidate));
  }
  // Equal scores keep their present order, which may come from an earlier query.
  std::ranges::stable_sort(m_SourceDataList, Nearer);
}

std::shared_ptr<VectorData> VectorEngine::GetData(int index) const {
  return index >= 0 && index < Count() ? m_SourceDataList[index] : nullptr;
}

float VectorEngine::Weight(int axis) const { return At(m_DiamensionWeight, axis); }

float VectorEngine::SqrMagnitude(VectorData& target, VectorData& source) {
  const std::span<const float> from = target.vectorRawData(), to = source.vectorRawData();
  float sum = 0;
  for (int axis = 0; axis < target.vectorDimension(); ++axis) {
    m_CalculateTemp = At(from, axis) - At(to, axis);
    // Target (3, 4) against source (1, 1) with weights 1 and 2 gives 4 + 18 = 22.
    sum += m_CalculateTemp * m_CalculateTemp * Weight(axis);
  }
  return sum;
}

float VectorEngine::SqrMagnitude2(VectorData& target, VectorData& source) {
  const std::span<const float> from = target.vectorRawData(), to = source.vectorRawData();
  float sum = 0;
  for (int axis = 0; axis < target.vectorDimension(); ++axis) {
    const float ratio = At(from, axis) / At(to, axis);
    if (ratio < kSkippedRatio) continue;
    m_CalculateTemp = At(from, axis) - At(to, axis);
    // Target 9 against source 10 at weight 1 has the ratio 0.9 and adds about 90 + 1 = 91.
    sum += RatioContribution(ratio) + m_CalculateTemp * m_CalculateTemp * Weight(axis);
  }
  return sum;
}

// Target 11 against source 10 gives about 200. From ratio 1.2 the result falls from 300 through 0
// at 1.5 towards -500 just below 2, and from 2 on it is a flat 100.
float VectorEngine::CalculateSingleAxis(float target, float source) {
  const float ratio = target / source;
  if (ratio < kSkippedRatio) return 0;
  if (ratio < 1) return 100 * ratio;
  if (ratio < 1.2f) return 1000 * (ratio - 1) + 100;
  if (ratio < 2) return -1000 * (ratio - 1.2f) + 300;
  return 100;
}

}  // namespace Tovane
