// Read-outs for developers, over everything: frames a second, and the vertices and triangles of the scene's meshes.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "platform/render/Overlay.h"

namespace Tovane {

// "FPS:59.87".
std::string FpsText(float framesPerSecond);
// "1,234,567 verts".
std::string CountText(int count, std::string_view unit);

// Counts frames over half-second spells of real time.
class FrameRateMeter : public Behaviour {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;
  float Fps() const { return f_Fps; }
  // In real time: when the count is due to be taken next.
  double NextCount() const { return f_LastInterval + kUpdateInterval; }

 private:
  static constexpr double kUpdateInterval = 0.5;
  double f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;
};

// Sets the frame rate to 60 and shows the count at the bottom right.
class ShowFPS : public FrameRateMeter {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Overlay::Style myStyle;
};

// The same count, shown nowhere.
class ShowFps : public TTetherSingleton<ShowFps, FrameRateMeter> {
 private:
  float m_HighQuaRate = 0, m_LowQuaRate = 0;
  int m_QuaTag = 1;
};

class CalculateVertsAndTris : public Behaviour {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

  // Each node counts the meshes in all of its subtree, so a mesh counts once for itself and once for each ancestor.
  static void Recount();
  static int Verts();
  static int Tris();

 private:
  double f_LastInterval = 0;
  Overlay::Style myStyle;
};

}  // namespace Tovane
