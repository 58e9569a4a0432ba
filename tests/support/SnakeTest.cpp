/*
 * Turns text drawings into level data, plays them in the running game through commands and keys,
 * and draws the board back as text to compare. Play must come before Picture, since the drawing it
 * keeps gives the picture its size and origin. Play also restarts the list of sounds once the
 * level has loaded.
 */
#include "tests/support/SnakeTest.h"

#include "platform/audio/Mixer.h"
#include "platform/data/Json.h"
#include "platform/storage/Journal.h"
#include "tools/levels/snake/Board.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {

namespace Notation = Levels::Snake;

LevelPtr SnakeTest::LevelOf(const Drawing& drawing, std::string_view solution) {
  using enum TileMapObjectType;
  const Notation::Board board = Notation::ReadBoard(drawing, Levels::CentredOrigin(drawing));
  const auto level = std::make_shared<TileMapSaveData>();
  for (const auto [x, y] : board.walls) level->AddTileMapData(x, y);
  // The head is known by its address, so piece has to stay a reference: a copy would match nothing
  // and make all the cells SnakeBody.
  for (const Levels::Cell& piece : board.snake) {
    level->AddMapObjectData(&piece == &board.snake.front() ? SnakeHead : SnakeBody, piece.x, piece.y);
  }
  for (const auto& [kind, cell] : board.objects) {
    level->AddMapObjectData(static_cast<TileMapObjectType>(kind), cell.x, cell.y);
  }
  // The index of a letter in kDirections becomes its CommonDirEnum value, so both must keep one
  // order. Strike leans on the same order for its keys.
  for (const char move : solution) level->AddTipData(static_cast<CommonDirEnum>(Levels::kDirections.find(move)), {});
  return level;
}

void SnakeTest::Play(const Drawing& drawing, std::string_view solution, int level) {
  if (!IsLaunched()) Launch();
  m_Drawing = drawing;
  Do(Format("level {0} {1}", level, WriteScratchFile("drawing.json", ToJson(*LevelOf(drawing, solution)))));

  Step(2);  // The first time, the level's own sound has yet to load.
  m_Sounds.clear();
  m_Ear.Renew();
  Mixer::S().started.Add({&m_Ear, [this](const AudioClip& clip) { m_Sounds.push_back(clip.Name()); }});
}

void SnakeTest::Strike(char move) { Do(Format("key {0}", std::string(1, "wsad"[Levels::kDirections.find(move)]))); }

void SnakeTest::Move(std::string_view moves) {
  for (const char move : moves) {
    Strike(move);
    TimeUntil([] { return Round() == GameRoundState::Free || HasWon() || HasDied(); });
  }
}

Drawing SnakeTest::Picture() const {
  Drawing picture(m_Drawing.size(), std::string(Levels::Width(m_Drawing), Levels::kBlank));
  const auto draw = [&, origin = Levels::CentredOrigin(m_Drawing)](Vec3Int cell, TileMapObjectType kind) {
    // Cells count up from the bottom, text rows down from the top. In size_t a cell outside the
    // frame wraps or overshoots, so one upper bound on each is enough: with two rows, a cell one
    // below the origin gives row 2.
    const size_t column = cell.x - origin.x, row = picture.size() - 1 - (cell.y - origin.y);
    if (row < picture.size() && column < picture[row].size()) {
      picture[row][column] = Notation::SymbolOf(static_cast<Notation::Kind>(kind));
    }
  };
  // What is drawn later overwrites what is there, so blocks hide the objects and walls in their
  // cells.
  for (const Vec3Int wall : Level().board().Walls()) draw(wall, TileMapObjectType::BaseWall);
  for (const MapObject* object : Level().board().AllObjects()) draw(object->Cell(), object->Kind());
  for (const TileMapObjectType kind : kBlockKinds) {
    for (const MapObject* block : Level().board().ObjectsOf(kind)) draw(block->Cell(), kind);
  }
  if (const Snake* snake = Level().snake()) {
    for (const SnakeBodyInfo& segment : snake->Record()) draw(segment.cellPos, segment.snakeBodyType);
  }
  return picture;
}

std::vector<Value> SnakeTest::Reports(std::string_view event) {
  std::vector<Value> reports;
  for (const Args& args : Journal::Calls("ThinkingData", "Track")) {
    if (args[0] != event) continue;
    ValueMap parameters = args.at(1).AsMap();
    parameters.Remove("open_udid");  // The adapter adds it to all of them.
    reports.push_back(parameters);
  }
  return reports;
}

bool SnakeTest::IsOpen(UIID panel) { return UIMgr::S().FindPanel(panel) != nullptr; }

double SnakeTest::TimeUntil(const std::function<bool()>& done) {
  constexpr double kPatience = 200;
  const double start = Clock::RealTime();
  // The throw ends the test here, so Move does not strike further keys while a round is stuck.
  if (!StepUntil(done, kPatience)) throw std::runtime_error("it never happened");
  return Clock::RealTime() - start;
}

}  // namespace Brindlecote::Game
