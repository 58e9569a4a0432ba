// Rectangles between the interface and the screen, and a plain rectangle kept by its centre.
#pragma once

#include <array>

#include "platform/scene/Node.h"

namespace Tovane {

namespace RectTransformHelper {

// Where the node's bottom-left and top-right corners are in the UI camera's view, from 0,0 at the bottom left of the
// screen to 1,1 at the top right.
std::array<Vec2, 2> GetRectTransformViewPort(const Node& rect);

}  // namespace RectTransformHelper

// A rectangle given by its centre and size, whose bounds follow every change.
class Rect2D {
 public:
  Rect2D() = default;
  Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
    UpdateValue();
  }

  float x() const { return m_X; }
  void SetX(float x) { m_X = x, UpdateValue(); }
  float y() const { return m_Y; }
  void SetY(float y) { m_Y = y, UpdateValue(); }
  float width() const { return m_Width; }
  void SetWidth(float width) { m_Width = width, UpdateValue(); }
  float height() const { return m_Height; }
  void SetHeight(float height) { m_Height = height, UpdateValue(); }

  float xMin() const { return m_MinX; }
  float xMax() const { return m_MaxX; }
  float yMin() const { return m_MinY; }
  float yMax() const { return m_MaxY; }

  // The edges are inside.
  bool IsInRect(float x, float y) const { return m_MinX <= x && x <= m_MaxX && m_MinY <= y && y <= m_MaxY; }

  void UpdateValue() {
    m_MinX = m_X - m_Width / 2, m_MaxX = m_X + m_Width / 2;
    m_MinY = m_Y - m_Height / 2, m_MaxY = m_Y + m_Height / 2;
  }

 private:
  float m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
  float m_MinX = 0, m_MinY = 0, m_MaxX = 0, m_MaxY = 0;
};

}  // namespace Tovane
