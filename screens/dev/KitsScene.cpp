/*
 * Sets up a screen of developer kits in OnWake and keeps it moving in OnFrame. Waking starts the
 * log and memory tools, routes gestures through InputMgr to the printer, then builds the model
 * stage and the line-of-sight scene. From then on m_Time drives both the delayed start of the
 * scene logic and the swing of the box, while an overlay button queries the vector tester.
 */
#include "screens/dev/KitsScene.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/game/scenes/SceneLogicMgr.h"
#include "core/log/Log.h"
#include "platform/assets/AssetStore.h"
#include "platform/render/Overlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Image.h"
#include "res/display/CameraCutPiexlWithOutRole.h"
#include "res/display/RenderCamMgr.h"
#include "res/tools/DebugLogger.h"
#include "res/tools/MemoryMgr.h"
#include "screens/dev/DevBehaviours.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIDataTable.h"

namespace Brindlecote::Game {
namespace {

constexpr Rect kValidateButton{1040, 20, 280, 60};
constexpr Overlay::Style kButtonStyle{.fontSize = 26, .color = {1, 1, 1, 1}};

}  // namespace

void KitsScene::GesturePrinter::Print(const char* what, const Gesture& gesture) {
  std::printf("%s at %.0f,%.0f\n", what, gesture.position.x, gesture.position.y);
  // Standard output may be buffered when it goes to a pipe or a file; the flush makes each gesture
  // appear as it happens.
  std::fflush(stdout);
}

void KitsScene::OnWake() {
  DebugLogger::S().InitDebuggerLog("", true, true);
  MemoryMgr::S().Init();

  InputMgr& input = InputMgr::S();
  input.Init();
  // These four kinds are connected to InputMgr by hand; the printer then hears of gestures as one
  // of its observers.
  Gestures::On(GestureKind::TouchUp).Add({&input, &InputMgr::On_TouchUp});
  Gestures::On(GestureKind::Drag).Add({&input, &InputMgr::On_Drag});
  Gestures::On(GestureKind::Swipe).Add({&input, &InputMgr::On_Swipe});
  Gestures::On(GestureKind::LongTap).Add({&input, &InputMgr::On_LongTap});
  // The printer is a member, so the address handed over is valid only as long as this behaviour
  // lives.
  input.AddTouchObserver(&m_Printer);

  BuildModelStage();
  BuildLineOfSight();
  Log::w("Warnings and errors show in red, with the calls that led to them");
}

// Far to the side, on a layer that only its own camera shows.
void KitsScene::BuildModelStage() {
  Node& stage = Node::Create("ModelStage");
  stage.SetLayer(kModelLayer);
  stage.SetLocalPosition({kStageX, 0, 0});
  Camera& camera = Node::Create("RenderCam", &stage).Add<Camera>();
  // The camera is limited to the stage's layer, so it films the model without the rest of the
  // screen.
  camera.SetLayers({kModelLayer});
  camera.SetOrthographicSize(0.6f);
  camera.SetBackground({0.2f, 0.3f, 0.45f, 1});
  camera.SetTargetTexture(std::make_shared<RenderTexture>(256, 256));

  RenderCamMgr& models = RenderCamMgr::S();
  // The camera and both roots are filled in first, so that they are in place when the light is
  // opened and the model loaded.
  models.renderCam = &camera;
  models.transFreaksRoot = &Node::Create("Freaks", &stage);
  models.lightRoot = &Node::Create("Light", &stage);
  models.OpenLight();
  models.LoadFreak("Resources/Prefabs/Snake/Apple");
  // A scene without a "ModelSprite" node is accepted, but a node of that name must carry a
  // RawImage.
  if (Node* shown = GetNode().FindBelow("ModelSprite")) shown->Get<RawImage>()->SetRenderTexture(models.GetTexture());
}

// A camera in front of the screen looks at a target behind it, and a tagged box swings across between them.
void KitsScene::BuildLineOfSight() {
  Node* sight = GetNode().FindBelow("Sight");
  Node& eye = Node::Create("CutCamera", sight);
  // With the eye at z -10 and the target at z 10, both at x 0, the box at z 0 meets the line
  // between them whenever its swing passes the middle.
  eye.SetLocalPosition({0, 0, -10});
  Node& target = Node::Create("CutTarget", sight);
  target.SetLocalPosition({0, 0, 10});
  eye.Add<CameraCutPiexlWithOutRole>().target = &target;

  Node& box = Node::Create("CutBox", sight);
  box.SetTag(CameraCutPiexlWithOutRole::kCutTag);
  box.Add<SpriteRenderer>().SetSprite(Resources().Require<Sprite>("Sprites/Board/stone"));
  box.Get<SpriteRenderer>()->SetSortingOrder(100);
  box.Add<BoxCollider>().m_Size = {0.9f, 0.9f, 1};
  m_Box = &box;
}

void KitsScene::OnFrame() {
  // Boots passes on to Home behind the loading panel, once the game has started: the panel needs its gameplay.
  if (!m_ScenesStarted && m_Time >= kScenesAfterSeconds && UIDataTable::Get(UIID::LoadingPanel)) {
    // Set once and not cleared here, so the scene logic is started a single time.
    m_ScenesStarted = true;
    SceneLogicMgr::S().Init();
  }
  m_Time += Clock::GameDelta();
  if (m_Box) {
    // One full swing takes kSwingSeconds: at 1 second the box is at x 2.5, at 2 seconds back at 0,
    // at 3 seconds at -2.5.
    const float phase = 2 * std::numbers::pi_v<float> * m_Time / kSwingSeconds;
    m_Box->SetLocalPosition({kSwingUnits * std::sin(phase), 0, 0});
  }
  if (Overlay::Button(kValidateButton, "Nearest to 2,2,0", kButtonStyle)) {
    if (auto* tester = GetNode().GetInChildren<VectorEngineTester>()) {
      // OnValidate returns at once unless m_Debug is on, and turns it off again, so both fields
      // are set before each call. For this target X2Y2 is an exact hit, and X1Y1 and X3Y3 lie
      // about 1.41 away, closer than X2 and Y2 at 2.
      tester->m_TargetValue = {2, 2, 0};
      tester->m_Debug = true;
      tester->OnValidate();
    }
  }
  // Requested in each frame, because the swing and the overlay button advance only through
  // OnFrame.
  Scene::Current().WantFrame(Scene::Pace::Decoration);
}

}  // namespace Brindlecote::Game
