/*
 * Loads a Facebook photo from the photo folder or from the Graph API. LoadAsync queues a task when
 * the file exists, and StartIEnumeratorTask then decodes it; otherwise Download fetches, stores
 * and shows the picture. Both ways end in Succeed or OnResLoadFaild. The address set by SetUrl
 * decides the request as well as the file name.
 */
#include "social/facebook/FBPhotoRes.h"

#include <charconv>
#include <filesystem>

#include "core/log/Log.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/services/analytics/Facebook.h"
#include "platform/storage/Files.h"
#include "res/files/FilePath.h"
#include "res/files/PathHelper.h"
#include "res/loading/ResMgr.h"

namespace Tovane {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "100px" stops at the "p" and is refused, as is a number too
  // large for int. A minus sign is accepted.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::string FBPhotoRes::CreatePhotoURL(const std::string& userID, int width, int height) {
  return Format("{0}?{1}&{2}", userID, width, height);
}

std::optional<std::string> FBPhotoRes::URL2FBGetParam(const std::string& url) {
  const size_t question = url.find('?');
  if (question == std::string::npos) return Format("/{0}/picture", url);
  const std::vector<std::string_view> size = Split(std::string_view(url).substr(question + 1), '&');
  // The count is checked before indexing: "123?100&100" splits into two parts, while "123?100" has
  // one and would be read past its end.
  const std::optional<int> width = size.size() == 2 ? WholeNumber(size[0]) : std::nullopt;
  const std::optional<int> height = size.size() == 2 ? WholeNumber(size[1]) : std::nullopt;
  if (!width || !height) return std::nullopt;
  return Format("/{0}/picture?width={1}&height={2}", url.substr(0, question), *width, *height);
}

void FBPhotoRes::SetUrl(const std::string& url) {
  if (url.empty()) return;
  m_Url = url;
  // The hash covers the size too, so "123" and "123?100&100" are cached under separate names.
  m_HashCode = Format("FBPhoto_{0}", PathHelper::StringHash(m_Url));
}

std::string FBPhotoRes::localResPath() const { return FilePath::persistentDataPath4Photo() + m_HashCode; }

void FBPhotoRes::LoadAsync() {
  if (!CheckLoadAble() || name().empty()) return;
  SetResState(eResState::kLoading);
  if (Files::Exists(localResPath())) return ResMgr::S().PostIEnumeratorTask(this);
  Download();
}

// A downloaded photo replaces its file whole, so a cut-off write never leaves half a picture behind.
void FBPhotoRes::Download() {
  const std::optional<std::string> path = URL2FBGetParam(m_Url);
  if (!path) {
    Log::w("Not a photo address: {0}", m_Url);
    return OnResLoadFaild();
  }
  Facebook::API(*path, Facebook::HttpMethod::GET, {this, [this](const Facebook::GraphResult& result) {
                                                     if (!result.error.empty() || !result.texture) {
                                                       return OnResLoadFaild();
                                                     }
                                                     try {
                                                       // A failed write is only logged: the picture is
                                                       // already in memory, so it is still shown, and a
                                                       // later load without a file downloads again.
                                                       Files::MakeFolder(FilePath::persistentDataPath4Photo());
                                                       Files::Replace(localResPath(), result.texture->ToJpeg());
                                                     } catch (const std::exception& error) {
                                                       Log::e(error);
                                                     }
                                                     Succeed(Sprite::FromPixels(*result.texture));
                                                   }});
}

Routine FBPhotoRes::StartIEnumeratorTask(Action finishCallback) {
  // Nobody may want the photo any more by the time its queued turn comes. Each way out of this
  // routine calls finishCallback, failures included, so that the task is reported as done.
  if (!IsWanted()) {
    OnResLoadFaild();
    co_return finishCallback();
  }
  const std::optional<std::string> bytes = Files::Read(localResPath());
  if (!bytes) {
    Log::w("WWW Error:cannot read {0}", localResPath());
    OnResLoadFaild();
    co_return finishCallback();
  }
  try {
    Succeed(Sprite::FromPixels(Bitmap::FromJpeg(*bytes)));
  } catch (const DataError& error) {
    Log::w("The cached photo of {0} is damaged ({1}): fetching it again", m_Url, error.what());
    // The error code overload keeps a failed removal from throwing out of this handler. The
    // download goes ahead either way and replaces the file.
    std::error_code ignored;
    std::filesystem::remove(localResPath(), ignored);
    Download();
  }
  finishCallback();
}

}  // namespace Tovane
