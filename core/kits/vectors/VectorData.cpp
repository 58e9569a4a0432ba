#include "core/kits/vectors/VectorData.h"

#include <algorithm>

namespace Tovane {

// The array is made on first use rather than in the constructor, where a subclass's dimension could not be asked yet.
std::span<float> VectorData::vectorRawData() {
  if (!m_Allocated) {
    m_VectorRawData.assign(static_cast<size_t>(std::max(0, vectorDimension())), 0.0f);
    m_Allocated = true;
  }
  return m_VectorRawData;
}

}  // namespace Tovane
