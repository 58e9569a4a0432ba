// Updates the registered packages from the web: a check asks every package's server manifest at once, an update fetches
// the packages' new bundles one package after another.
#pragma once

#include <memory>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "res/update/ResPackageHandler.h"

namespace Tovane {

class ResUpdateMgr : public TSingleton<ResUpdateMgr> {
 public:
  static constexpr int RES_UPDATE_EVENT_FINISH = 1;

  using PackageListener = Callback<void(ResPackage& package, int event)>;
  using Result = Callback<void(bool)>;

  struct ResPackageWrap {
    std::shared_ptr<ResPackage> m_Package;
    PackageListener m_Listener;
    std::unique_ptr<ResPackageHandler> m_Handler;

    ResPackageHandler& handler();
  };

  // No package does nothing.
  void AddPackage(std::shared_ptr<ResPackage> package, PackageListener listener = nullptr);

  // Each is ignored while a check or an update runs, and calls back once.
  void CheckUpdate(Result callback);
  void StartUpdate(Result callback);

  void Clear();

  bool isUpdateing() const { return m_IsUpdateing; }
  bool needUpdate();
  int needUpdateFileCount();
  float needUpdateFileSize();
  int alreadyUpdateFileCount();
  // With the part of the running download that has come.
  float alreadyUpdateFileSize();
  ResPackageHandler* currentUpdateHandler();

 private:
  template <class T>
  T Sum(T (ResPackageHandler::*measure)() const);
  void OnCheckAnswer(ResPackageHandler&);
  void EndCheck();
  void StartNextPackage();
  void OnPackageUpdated(ResPackageHandler&);
  void EndUpdate();

  std::vector<ResPackageWrap> m_UpdatePackageList;
  Result m_OnCheckUpdateListener;
  Result m_OnUpdateListener;
  int m_CheckFinishCount = 0;
  int m_UpdateIndex = -1;
  bool m_IsUpdateing = false;
};

}  // namespace Tovane
