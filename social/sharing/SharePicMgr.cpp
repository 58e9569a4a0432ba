/*
 * Starts a share by counting and reporting it and then opening the card, whose panel later calls
 * StartRender. That renders the interface camera into a texture and stores it as a PNG named after
 * the local time.
 */
#include "social/sharing/SharePicMgr.h"

#include "core/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Clock.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

// The target lasts only as long as the capture: it is as large as the window, and shares are rare.
std::string Photograph(Camera& camera) {
  const Vec2 size = camera.PixelSize();
  const auto target = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
  camera.SetTargetTexture(target);
  Guarded([&] { camera.Render(); });
  // The camera must let go of the texture, or its later frames would go there too.
  camera.SetTargetTexture(nullptr);
  return target->EncodeToPng();
}

// Names are only as fine as a second, so two captures within the same second get the same one.
std::string FileName(DateTime time) {
  return Format("{0:D2}_{1:D2}_{2}_{3:D2}_{4:D2}_{5:D2}.png", time.Month(), time.Day(), time.Year(), time.Hour(),
                time.Minute(), time.Second());
}

}  // namespace

void SharePicMgr::SharePic(const std::string& type, const Args& args) {
  ShareGameLink::S().addShareNum();
  DataAnalysisMgr::S().CustomEvent("c_share_click" + type);
  // The type goes first and the level's id second, the order in which SharePanel::OnPanelOpen
  // reads them. Further arguments are not passed on.
  UIMgr::S().OpenTopPanel(ShareGameLink::S().sharePanel, {}, args.empty() ? Args{type} : Args{type, args.front()});
}

std::optional<std::string> SharePicMgr::StartRender() {
  const std::string folder = Folders::Persistent() + "/sharePic";
  const std::string path = folder + "/" + FileName(Clock::LocalNow());
  try {
    Files::MakeFolder(folder);
    // A file already there under this second's name is given back without rendering again.
    if (!Files::Exists(path)) Files::Replace(path, Photograph(UIMgr::S().uiRoot()->uiCamera()));
    return path;
  } catch (const FileError& error) {
    // A FileError becomes an empty result, which SharePanel::Share answers with a message. Other
    // exceptions pass through.
    Log::e("{0}", error.what());
    return std::nullopt;
  }
}

}  // namespace Tovane
