// The registry of screens: for each id, where its template is and how many copies may be open or kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "ui/panels/PanelTypes.h"

namespace Tovane {

// The class that a row's template must carry. It may name resources to load along with the template, through
//   static std::vector<std::string> PrepareDynamicResource(const Args&);
struct PanelClass {
  const std::type_info* type = nullptr;
  std::vector<std::string> (*prepareDynamicResource)(const Args&) = nullptr;

  template <class T>
  static PanelClass Of() {
    if constexpr (requires { &T::PrepareDynamicResource; }) return {&typeid(T), &T::PrepareDynamicResource};
    return {&typeid(T)};
  }
};

class UIData {
 public:
  // In bundle mode a row loads by its bare name.
  UIData(int id, PanelClass type, std::string name, bool singleton, int cacheCount, bool abMode);
  UIData(int id, PanelClass type, std::string name, bool abMode) : UIData(id, type, std::move(name), true, 0, abMode) {}
  virtual ~UIData() = default;

  static std::string GenerateShortName(const std::string& name) { return name.substr(name.rfind('/') + 1); }

  int uiID() const { return m_UIID; }
  const std::string& name() const { return m_Name; }
  std::string shortName() const { return GenerateShortName(m_Name); }
  const PanelClass& panelClassType() const { return m_PanelClassType; }
  bool isSingleton() const { return m_IsSingleton; }

  // How many closed copies may wait for reuse.
  int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
  int shortCacheCount() const { return m_ShortCacheCount; }
  void SetShortCacheCount(int count) { m_ShortCacheCount = count; }

  virtual std::string prefixPath() const { return ""; }
  virtual std::string fullPath() const;

  // What the row's class asks to load along with its template, for these arguments. A failure there is logged, and
  // asks for nothing.
  std::vector<std::string> DynamicResources(const Args& args) const;

  void ProcessNameAsABMode();

 private:
  std::string m_Name;
  int m_UIID;
  PanelClass m_PanelClassType;
  int m_CacheCount, m_ShortCacheCount = 0;
  bool m_IsSingleton, m_IsABMode;
};

class PanelData : public UIData {
 public:
  using UIData::UIData;

  static std::string& PREFIX_PATH();  // With {0} for the name.
  std::string prefixPath() const override { return PREFIX_PATH(); }
};

// A part of a panel that is loaded into it later.
class PageData : public UIData {
 public:
  PageData(int id, PanelClass type, std::string name, bool abMode)
      : UIData(id, type, std::move(name), false, -1, abMode) {}

  static std::string& PREFIX_PATH();
  std::string prefixPath() const override { return PREFIX_PATH(); }
};

namespace UIDataTable {

// For the rows that are added from now on.
void SetABMode(bool abMode);

// The first row of an id, and of a short name, stays.
void Add(std::unique_ptr<UIData> data);
void AddPanelData(UIKey uiID, PanelClass type, std::string name, bool singleton = true, int cacheCount = 0);
void AddPageData(UIKey uiID, PanelClass type, std::string name);

UIData* Get(UIKey uiID);
UIData* Get(const std::string& shortName);
int PanelName2UIID(const std::string& shortName);  // -1 for an unknown one.

}  // namespace UIDataTable
}  // namespace Tovane
