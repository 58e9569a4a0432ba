/*
 * Measures frame rate and mesh totals in half-second windows and draws them as overlay labels. The
 * meter counts frames and publishes a rate when a window ends, and the labels repeat the last
 * result in between. Mesh totals are global, so the static getters work without an instance.
 */
#include "ui/colors/ShowFPS.h"

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/render/Mesh.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

constexpr float kFontSize = 36;
constexpr float kReadOutWidth = 200, kReadOutHeight = 200;

struct SceneMeshCounts {
  int verts = 0, tris = 0;
};

// The node itself and its ancestors below the scene's root.
int Depth(const Node& node) {
  int depth = 0;
  for (const Node* at = &node; at; at = at->Parent()) ++depth;
  return depth;
}

}  // namespace

std::string FpsText(float framesPerSecond) { return Format("FPS:{0:F2}", framesPerSecond); }

std::string CountText(int count, std::string_view unit) { return Format("{0:N0} {1}", count, unit); }

void FrameRateMeter::OnFirstFrame() {
  f_LastInterval = Clock::RealTime();
  i_Frames = 0;
}

void FrameRateMeter::OnFrame() {
  ++i_Frames;
  const double now = Clock::RealTime();
  if (now <= f_LastInterval + kUpdateInterval) return;
  // Divides by the time that really passed, not the nominal half second: 31 frames in 0.52 seconds
  // give about 59.6.
  f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
  f_LastInterval = now;
  i_Frames = 0;
}

void ShowFPS::OnFirstFrame() {
  Screen::Current().targetFrameRate = 60;
  FrameRateMeter::OnFirstFrame();
  myStyle = {.fontSize = kFontSize};
}

// The count is shown anew when its spell ends, however few frames the window needs meanwhile.
void ShowFPS::OnFrame() {
  FrameRateMeter::OnFrame();
  // Asked after the meter has run, because that may have started a new window and moved the next
  // due time.
  Scene::Current().WantFrameAt(NextCount());
  const Vec2 screen = Screen::Current().Size();
  // On a 1920 by 1080 screen the label starts at 1720, 1044.
  Overlay::Label({screen.x - kReadOutWidth, screen.y - kFontSize, kReadOutWidth, kReadOutHeight}, FpsText(Fps()),
                 myStyle);
}

void CalculateVertsAndTris::OnFirstFrame() {
  f_LastInterval = Clock::RealTime();
  myStyle = {.fontSize = kFontSize};
}

void CalculateVertsAndTris::OnFrame() {
  constexpr double kUpdateInterval = 0.5;
  // The recount walks the whole scene tree, so it is not done every frame.
  if (Clock::RealTime() > f_LastInterval + kUpdateInterval) {
    f_LastInterval = Clock::RealTime();
    Recount();
  }
  const float height = Screen::Current().Size().y;
  Overlay::Label({kReadOutWidth, height - kFontSize, kReadOutWidth, kReadOutHeight}, CountText(Verts(), "verts"),
                 myStyle);
  // One font height above the vertex line.
  Overlay::Label({kReadOutWidth, height - 2 * kFontSize, kReadOutWidth, kReadOutHeight}, CountText(Tris(), "tris"),
                 myStyle);
}

void CalculateVertsAndTris::Recount() {
  SceneMeshCounts& counts = Global<SceneMeshCounts>();
  // The loop below only adds, so the old totals must go first.
  counts = {};
  for (Node* node : Scene::Current().Root().Subtree()) {
    for (const MeshFilter* filter : node->GetAll<MeshFilter>()) {
      if (!filter->sharedMesh()) continue;
      // Multiplying by depth gives the sum over all ancestors in a single walk: a mesh of 100
      // vertices at depth 3 adds 300.
      const int times = Depth(*node);
      counts.verts += filter->sharedMesh()->VertexCount() * times;
      counts.tris += filter->sharedMesh()->TriangleCount() * times;
    }
  }
}

int CalculateVertsAndTris::Verts() { return Global<SceneMeshCounts>().verts; }
int CalculateVertsAndTris::Tris() { return Global<SceneMeshCounts>().tris; }

}  // namespace Tovane
