// The base of the kinds that fetch their asset from an address. They load only asynchronously, and afresh each time.
#pragma once

#include "platform/net/Http.h"
#include "res/kinds/IDownloadTask.h"
#include "res/loading/PooledRes.h"

namespace Tovane {

class WebRes : public AbstractRes, public IDownloadTask {
 public:
  // The address is what follows the colon of the name's prefix.
  void OnAllocate() { m_Url = name().substr(name().find(':') + 1); }

  // An empty one is ignored.
  void SetUrl(std::string url);

  void LoadAsync() override;
  void DoLoadWork();

  std::string url() const override { return m_Url; }
  // Named after the address in the photo folder. Nothing is kept there: each load fetches afresh.
  std::string localResPath() const override;
  bool needDownload() const override { return IsWanted(); }
  void OnDownLoadResult(bool result) override;

 protected:
  virtual HttpRequest MakeRequest() const { return {.url = m_Url}; }

  // Throws DataError.
  virtual AssetPtr<> Decode(const std::string& bytes) = 0;

 private:
  Routine LoadOverFrames() override;
  void Finish(const std::string& address, const HttpResponse& reply);
  float CalculateProgress() const override { return m_WWW ? m_WWW->Progress() : 0; }

  std::string m_Url;
  std::shared_ptr<HttpTransfer> m_WWW;
};

}  // namespace Tovane
