// A growing run of bytes with a position to read at and one to write at. Numbers are big-endian.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tovane {

class ByteBuffer {
 public:
  explicit ByteBuffer(std::string bytes = "") : m_Bytes(std::move(bytes)), m_WriteIndex(m_Bytes.size()) {}

  // Any integer or floating-point type: Write<uint16_t>(7), Read<double>().
  template <class Number>
  requires std::is_arithmetic_v<Number>
  void Write(Number number) {
    const Raw<Number> raw = InNetworkOrder(std::bit_cast<Raw<Number>>(number));
    WriteBytes({raw.data(), raw.size()});
  }

  template <class Number>
  requires std::is_arithmetic_v<Number> Number Read() {
    Raw<Number> raw;
    std::ranges::copy(ReadBytes(raw.size()), raw.begin());
    return std::bit_cast<Number>(InNetworkOrder(raw));
  }

  void WriteBytes(std::string_view bytes) {
    m_Bytes.replace(m_WriteIndex, bytes.size(), bytes);
    m_WriteIndex += bytes.size();
  }

  // Reading more than was written throws, and moves nothing.
  std::string ReadBytes(size_t count) {
    if (count > ReadableBytes()) throw std::out_of_range("Read past the end of a ByteBuffer");
    m_ReadIndex += count;
    return m_Bytes.substr(m_ReadIndex - count, count);
  }

  size_t ReadableBytes() const { return m_WriteIndex - std::min(m_ReadIndex, m_WriteIndex); }
  size_t ReaderIndex() const { return m_ReadIndex; }
  size_t WriterIndex() const { return m_WriteIndex; }

  // A mark remembers a position, and a reset returns to it.
  void MarkReaderIndex() { m_ReadMark = m_ReadIndex; }
  void ResetReaderIndex() { m_ReadIndex = m_ReadMark; }
  void MarkWriterIndex() { m_WriteMark = m_WriteIndex; }
  void ResetWriterIndex() { m_WriteIndex = m_WriteMark; }

  std::string ToArray() const { return m_Bytes.substr(0, m_WriteIndex); }
  void Clear() { *this = ByteBuffer(); }

 private:
  template <class Number>
  using Raw = std::array<char, sizeof(Number)>;

  template <size_t kSize>
  static std::array<char, kSize> InNetworkOrder(std::array<char, kSize> raw) {
    if (std::endian::native == std::endian::little) std::ranges::reverse(raw);
    return raw;
  }

  std::string m_Bytes;
  size_t m_WriteIndex, m_WriteMark = 0;
  size_t m_ReadIndex = 0, m_ReadMark = 0;
};

}  // namespace Tovane
