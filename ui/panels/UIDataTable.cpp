/*
 * Keeps the rows that say which template and class belong to a screen id. Rows enter through Add
 * and are then found by id or by short name. The mode and the name form are fixed in a row when it
 * is made, so SetABMode has to come before the rows it is meant for.
 */
#include "ui/panels/UIDataTable.h"

#include <map>

#include "core/log/Log.h"
#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "res/files/PathHelper.h"

namespace Tovane {
namespace {

// byId owns the rows and byShortName points into them, so a row must not leave the first map while
// the second still names it.
struct Registry {
  std::map<int, std::unique_ptr<UIData>> byId;
  std::map<std::string, UIData*> byShortName;
  std::string panelPrefix, pagePrefix;
  bool isABMode = false;
};

}  // namespace

UIData::UIData(int id, PanelClass type, std::string name, bool singleton, int cacheCount, bool abMode)
    : m_Name(std::move(name)),
      m_UIID(id),
      m_PanelClassType(type),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
  ProcessNameAsABMode();
}

std::vector<std::string> UIData::DynamicResources(const Args& args) const {
  try {
    // A row whose class has no such function falls through to the empty list.
    if (m_PanelClassType.prepareDynamicResource) return m_PanelClassType.prepareDynamicResource(args);
  } catch (const std::exception& failure) {
    Log::e("{0}", failure.what());
  }
  return {};
}

// Outside bundle mode the name fills the {0} of the prefix: "ui/{0}" and "Main" give "ui/Main".
std::string UIData::fullPath() const { return m_IsABMode ? m_Name : Format(prefixPath(), m_Name); }

void UIData::ProcessNameAsABMode() {
  if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

// Returned by reference, so callers can set the prefix through it; it is read at each fullPath
// call, also for rows that exist already.
std::string& PanelData::PREFIX_PATH() { return Global<Registry>().panelPrefix; }

std::string& PageData::PREFIX_PATH() { return Global<Registry>().pagePrefix; }

namespace UIDataTable {

void SetABMode(bool abMode) { Global<Registry>().isABMode = abMode; }

void Add(std::unique_ptr<UIData> data) {
  if (!data) return;
  if (Get(data->uiID())) return Log::w("Already Add UIData:{0}", data->uiID());
  Registry& registry = Global<Registry>();
  // The pointer is taken before ownership moves on the next line. A name "a/b/Main" is filed as
  // "Main"; if that is taken, the new row can be found by its id alone.
  registry.byShortName.emplace(data->shortName(), data.get());
  registry.byId.emplace(data->uiID(), std::move(data));
}

void AddPanelData(UIKey uiID, PanelClass type, std::string name, bool singleton, int cacheCount) {
  Add(std::make_unique<PanelData>(uiID.Number(), type, std::move(name), singleton, cacheCount,
                                  Global<Registry>().isABMode));
}

void AddPageData(UIKey uiID, PanelClass type, std::string name) {
  Add(std::make_unique<PageData>(uiID.Number(), type, std::move(name), Global<Registry>().isABMode));
}

UIData* Get(UIKey uiID) {
  const auto& rows = Global<Registry>().byId;
  return rows.contains(uiID.Number()) ? rows.at(uiID.Number()).get() : nullptr;
}

UIData* Get(const std::string& shortName) {
  const auto& rows = Global<Registry>().byShortName;
  return rows.contains(shortName) ? rows.at(shortName) : nullptr;
}

int PanelName2UIID(const std::string& shortName) {
  const UIData* data = Get(shortName);
  return data ? data->uiID() : -1;
}

}  // namespace UIDataTable
}  // namespace Tovane
