/*
 * Turns the rows of a key and value table into a list of applications, and looks up their
 * attributes by composed keys. The promoted list is built from the rows at first use, the
 * extension list is derived from it, and both stay in one global until Reset, even if the table is
 * parsed again meanwhile. Handlers hold only the identifier, so attributes come from the present
 * rows.
 */
#include "res/tables/TDAppConfigTable.h"

#include "core/numbers/RandomHelper.h"
#include "platform/device/Device.h"
#include "res/language/I18Mgr.h"

namespace Tovane {
namespace {

using ConfigHandler = TDAppConfigTable::ConfigHandler;

struct Lists {
  std::optional<std::vector<ConfigHandler>> promoted, others;
};

}  // namespace

std::string ConfigHandler::Attribute(std::string_view attribute) const {
  const TDAppConfig* row = GetData(Format("{0}.{1}", identifier, attribute));
  return row ? row->value : "";
}

std::string ConfigHandler::LocalizedAttribute(std::string_view attribute) const {
  // With the prefix "de", the name of "a.b" is sought under "a.b.name_de" and then under
  // "a.b.name".
  const TDAppConfig* row = GetData(Format("{0}.{1}_{2}", identifier, attribute, I18Mgr::S().langugePrefix()));
  return row ? row->value : Attribute(attribute);
}

void TDAppConfigTable::InitConfigHandlerList() {
  auto& promoted = Global<Lists>().promoted;
  // An absent list is unbuilt; an empty one is built and is not tried again.
  if (promoted) return;
  promoted.emplace();
  for (const TDAppConfig& row : dataList()) {
    if (row.value == "Android" || row.value == "Universal") promoted->push_back({row.id});
  }
}

const std::vector<ConfigHandler>& TDAppConfigTable::GetConfigHandlerList() {
  InitConfigHandlerList();
  return *Global<Lists>().promoted;
}

const std::vector<ConfigHandler>& TDAppConfigTable::GetExtensionConfigList() {
  auto& others = Global<Lists>().others;
  if (!others) {
    others = GetConfigHandlerList();
    std::erase_if(*others, [](const ConfigHandler& app) { return app.identifier == Device::kApplicationId; });
  }
  return *others;
}

// Pointers and references handed out earlier do not survive this.
void TDAppConfigTable::Reset() { Global<Lists>() = {}; }

const ConfigHandler* TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
  const std::vector<ConfigHandler>& apps = GetConfigHandlerList();
  const auto app = std::ranges::find(apps, bundleID, &ConfigHandler::identifier);
  return app == apps.end() ? nullptr : &*app;
}

const ConfigHandler* TDAppConfigTable::GetRandomExtensionConfig() {
  const std::vector<ConfigHandler>& others = GetExtensionConfigList();
  return others.empty() ? nullptr : &others[RandomHelper::Range(0, static_cast<int>(others.size()))];
}

}  // namespace Tovane
