// A text as a QR code: a square of dark and light modules.
#pragma once

#include <string>
#include <vector>

namespace Tovane {

class QrCode {
 public:
  // Throws DataError on a text that is empty or too long for any code.
  explicit QrCode(const std::string& text);

  int Size() const { return m_Size; }

  // From the top left. All around the square is light.
  bool IsDark(int x, int y) const { return x >= 0 && x < m_Size && y >= 0 && y < m_Size && m_Dark[y * m_Size + x]; }

 private:
  int m_Size = 0;
  std::vector<bool> m_Dark;
};

}  // namespace Tovane
