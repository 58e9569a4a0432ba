// The maker's other applications, for cross-promotion. A row is either "<bundle id>" with the platform that it is
// promoted on, or "<bundle id>.<attribute>" with a text.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDAppConfig {
  static constexpr char kTableName[] = "app_config";

  std::string id, value;

  Columns GetColumns() { return {{"Id", &id}, {"Value", &value}}; }
  const std::string& Key() const { return id; }
};

class TDAppConfigTable : public KeyedTable<TDAppConfig> {
 public:
  // One promoted application. An attribute that the table lacks is empty.
  struct ConfigHandler {
    std::string identifier;

    std::string version() const { return Attribute("version"); }
    std::string name() const { return LocalizedAttribute("name"); }
    std::string desc() const { return LocalizedAttribute("desc"); }
    std::string app_id() const { return Attribute("app_id"); }
    std::string download_url() const { return Attribute("download_android"); }
    std::string icon() const { return Attribute("icon"); }
    std::string preview_image() const { return Attribute("preview_image"); }

   private:
    std::string Attribute(std::string_view attribute) const;
    std::string LocalizedAttribute(std::string_view attribute) const;
  };

  // The two lists are built on first use and kept until Reset.
  static void InitConfigHandlerList();
  static const std::vector<ConfigHandler>& GetConfigHandlerList();
  static const std::vector<ConfigHandler>& GetExtensionConfigList();  // All but the running application.
  static void Reset();

  static const ConfigHandler* GetConfigHandler(std::string_view bundleID);
  static const ConfigHandler* GetRandomExtensionConfig();
};

}  // namespace Tovane
