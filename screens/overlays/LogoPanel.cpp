#include "screens/overlays/LogoPanel.h"

#include "core/time/Timer.h"
#include "platform/render/RasterFiles.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/record/GameData.h"
#include "screens/skins/SkinPictures.h"

namespace Brindlecote::Game {

void LogoPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_Bg, m_Logo, m_ShowTime);
}

void LogoPanel::OnPanelOpen(const Args& args) {
  m_Listener = ArgAt(args, 0).Or(m_Listener);
  Timer::S().Cancel(m_TimeID);
  m_TimeID = Timer::S().Post2Really({this, &LogoPanel::OnTimeReach}, m_ShowTime);

  // The player record is not loaded yet.
  const std::string equipped = KeyValueStore::GetString(GameData::kBackgroundKey);
  const std::string id = equipped.empty() ? DefaultSkinOf(PlayerType::Bg) : equipped;
  const SpritePtr backdrop = BackgroundPicture(id);
  m_Bg->SetSprite(backdrop);

  // The splash is the first picture of every start, so the next start finds it drawn.
  for (const SpritePtr& picture : {backdrop, m_Logo->GetSprite()}) {
    if (picture) RasterFiles::Keep(picture->Path());
  }
}

void LogoPanel::OnTimeReach() {
  m_TimeID = -1;
  std::exchange(m_Listener, nullptr)();
}

}  // namespace Brindlecote::Game
