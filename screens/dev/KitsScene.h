// The developer kits that nothing in the game starts, on one screen: the change from Boots to Home, the red log lines
// and the memory fields over everything, the gestures that the input observers hear (printed on standard output), a
// model filmed into a sprite, a box swinging through a camera's line of sight (under the node "Sight", scaled to world
// units), and a button that asks the vector tester for the nearest points.
#pragma once

#include "core/input/InputMgr.h"
#include "platform/scene/Behaviour.h"

namespace Brindlecote::Game {

using namespace Tovane;

class KitsScene : public Behaviour {
 public:
  static constexpr float kSwingUnits = 2.5f;
  static constexpr float kSwingSeconds = 4;
  static constexpr float kStageX = 1000;
  static constexpr int kModelLayer = 9;
  static constexpr float kScenesAfterSeconds = 2;

  void OnWake() override;
  void OnFrame() override;

 private:
  class GesturePrinter : public IInputObserver {
   public:
    void On_TouchStart(const Gesture& gesture) override { Print("touch start", gesture); }
    void On_TouchDown(const Gesture&) override {}
    void On_TouchUp(const Gesture& gesture) override { Print("touch up", gesture); }
    void On_Swipe(const Gesture& gesture) override { Print("swipe", gesture); }
    void On_Drag(const Gesture& gesture, bool) override { Print("drag", gesture); }
    void On_LongTap(const Gesture& gesture) override { Print("long tap", gesture); }

   private:
    static void Print(const char* what, const Gesture& gesture);
  };

  void BuildModelStage();
  void BuildLineOfSight();

  GesturePrinter m_Printer;
  Ref<Node> m_Box;
  float m_Time = 0;
  bool m_ScenesStarted = false;
};

}  // namespace Brindlecote::Game
