/*
 * Turns drawn ponds and step letters into level data and player input, and the running pond back
 * into a drawing. Play remembers the drawing, and Picture needs it for its frame. Follow is built
 * from Press, Hold and Settle, which makes each step start and end with a frog that takes input.
 */
#include "tests/play/frog/FrogTest.h"

#include "platform/data/Json.h"
#include "tools/levels/frog/Figures.h"

namespace Brindlecote::Game {

namespace Notation = Levels::Frog;

// The kinds and the step letters are cast by their number, so the notation must keep the order of
// FrogMapObjectType and GameFrogKeyEnum.
std::shared_ptr<FrogMapSaveData> FrogTest::PondOf(const Drawing& drawing, std::string_view solution) {
  const Levels::Cell origin = Levels::CentredOrigin(drawing);
  const auto pond = std::make_shared<FrogMapSaveData>();
  for (const auto& [kind, cell] : Notation::ReadPond(drawing, origin)) {
    pond->AddMapObjectData(static_cast<FrogMapObjectType>(kind), cell.x, cell.y);
  }
  for (const Notation::Step& step : Notation::Replay(Notation::Rules(drawing), solution)) {
    const Levels::Cell cell = origin + step.marker;
    pond->AddTipData(static_cast<GameFrogKeyEnum>(Notation::kSteps.find(step.move)), {cell.x, cell.y});
  }
  return pond;
}

void FrogTest::Play(const Drawing& drawing, std::string_view solution, int level) {
  if (!IsLaunched()) Launch();
  m_Drawing = drawing;
  m_IsHeld = false;
  Do(Format("frog {0} {1}", level, WriteScratchFile("pond.json", ToJson(*PondOf(drawing, solution)))));
  Step(2);
}

// Both strings list up, down, left and right in the same order: 'L' is at 2, which gives the key
// 'a'.
void FrogTest::Press(char direction) {
  Do(Format("key {0}", std::string(1, "wsad"[Levels::kDirections.find(direction)])));
}

void FrogTest::Hold(bool down) {
  if (m_IsHeld == down) return;
  m_IsHeld = down;
  if (down) return void(Do("press FrogGameLevelPanel/BtnAtk"));
  Try("release FrogGameLevelPanel/BtnAtk");  // The finger comes up even when a win screen covers the button.
}

void FrogTest::Settle() {
  TimeUntil([] {
    // This has to come first, since after a win there may be no frog left whose state could be
    // read.
    if (HasWon()) return true;
    const PlayerState state = StateOf();
    return (state == PlayerState::Idle || state == PlayerState::Stick) && !Frog().animating;
  });
}

void FrogTest::Follow(const std::vector<GameFrogKeyEnum>& keys) {
  for (const GameFrogKeyEnum key : keys) {
    if (HasWon()) throw std::runtime_error("the level is over before its last step");
    const bool held = IsHoldKey(key);
    if (!held) {
      Hold(false);
      Settle();
    }
    if (key == GameFrogKeyEnum::Attack) {
      Hold(true);
    } else {
      if (held && StateOf() != PlayerState::Stick) {  // A button held since a shot that ate must go down anew.
        Hold(false);
        Settle();
        Hold(true);
        Settle();
      }
      // The held directions repeat the plain ones four places on, so 7 and 3 both press 'R'.
      Press(Levels::kDirections[static_cast<int>(key) % 4]);
    }
    Settle();
  }
  if (HasWon()) Hold(false);
}

void FrogTest::Follow(std::string_view steps) {
  std::vector<GameFrogKeyEnum> keys;
  for (const char step : steps) keys.push_back(static_cast<GameFrogKeyEnum>(Notation::kSteps.find(step)));
  Follow(keys);
}

Drawing FrogTest::Picture() const {
  Drawing picture(m_Drawing.size(), std::string(Levels::Width(m_Drawing), Levels::kBlank));
  const Levels::Cell origin = Levels::CentredOrigin(m_Drawing);
  const auto at = [&](Vec3Int cell) -> char* {
    // Rows are drawn from the top while y grows upwards. A cell left of or below the frame wraps
    // to a huge unsigned number, which the bounds check turns away.
    const size_t column = cell.x - origin.x, row = picture.size() - 1 - (cell.y - origin.y);
    return row < picture.size() && column < picture[row].size() ? &picture[row][column] : nullptr;
  };
  const GameFrogLevelMgr& pond = Pond();
  for (const Vec3Int cell : pond.grid().Cells()) {
    if (char* symbol = at(cell)) *symbol = Notation::kOnLand[0];
  }
  for (const FrogTether& leaf : pond.mapObjsDict().at(FrogMapObjectType::Leaf)) {
    if (char* symbol = at(leaf->data.GetCellPos())) *symbol = Notation::kOnLeaf[0];
  }
  // Ground is drawn before loads, because the symbol already there decides between the land and
  // the pad variant. The frog comes last and covers a fly on its cell.
  const auto load = [&](Vec3Int cell, size_t index) {
    if (char* symbol = at(cell))
      *symbol = (*symbol == Notation::kOnLeaf[0] ? Notation::kOnLeaf : Notation::kOnLand)[index];
  };
  for (const FrogTether& stone : pond.mapObjsDict().at(FrogMapObjectType::Stone)) load(stone->data.GetCellPos(), 1);
  for (const FrogTether& fly : pond.mapObjsDict().at(FrogMapObjectType::Monster)) load(fly->data.GetCellPos(), 2);
  if (pond.frog()) load(pond.frog()->Cell(), 3);
  return picture;
}

}  // namespace Brindlecote::Game
