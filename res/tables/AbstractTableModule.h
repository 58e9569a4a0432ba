// The base of a module that loads the data tables when it wakes and the language table again whenever the language
// changes. A subclass lists its tables in InitPreLoadTableMetaData and hears of the first load in OnTableLoadFinish.
#pragma once

#include <string>

#include "core/actor/AbstractCom.h"
#include "res/loading/IResLoaderStrategy.h"
#include "res/tables/TableMgr.h"

namespace Tovane {

class AbstractTableModule : public AbstractModule {
 public:
  // False from the moment the module wakes until the first tables are in, and again during each language reload.
  bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

  void ReloadTable(TableList tables, Action onLoadFinish);
  void SwitchLanguage(const std::string& key);

  static std::string FormatTableName(const std::string& rawName, const std::string& key);

 protected:
  void OnComAwake() override;
  virtual void OnTableLoadFinish() {}
  // Fills TableConfig's pre-load list.
  virtual void InitPreLoadTableMetaData() {}

 private:
  void OnLanguageChange();
  void OnLanguageSwitchLoadFinish();

  bool m_IsTableLoadFinish = false;
  std::string m_CurrentLanguage;
};

// A loader strategy that does nothing, for subclasses that need only some of its notices.
class AbstractResLoaderStrategy : public IResLoaderStrategy {};

}  // namespace Tovane
