// A point in n dimensions that a VectorEngine scores against a target. A subclass may fix the dimension and map the
// raw score before it is stored.
#pragma once

#include <span>
#include <vector>

namespace Tovane {

class IVectorData {
 public:
  virtual ~IVectorData() = default;
  virtual int vectorDimension() const = 0;
  virtual std::span<float> vectorRawData() = 0;
  virtual float vectorScore() const = 0;
  virtual void vectorScore(float score) = 0;
};

class VectorData : public IVectorData {
 public:
  static constexpr int kDefaultDimension = 2;

  explicit VectorData(int dimension = kDefaultDimension) : m_VectorDimension(dimension) {}

  int vectorDimension() const override { return m_VectorDimension; }

  // As many coordinates as vectorDimension() answered the first time it was asked, all 0 at first.
  std::span<float> vectorRawData() override;
  float& operator[](int axis) { return vectorRawData()[axis]; }

  // Stored through AdjustValue.
  float vectorScore() const override { return m_VectorScore; }
  void vectorScore(float score) override { m_VectorScore = AdjustValue(score); }

 protected:
  virtual float AdjustValue(float value) { return value; }

 private:
  std::vector<float> m_VectorRawData;
  bool m_Allocated = false;
  float m_VectorScore = 0;
  int m_VectorDimension;
};

}  // namespace Tovane
