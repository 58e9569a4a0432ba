/*
 * Parses the mail asset into a MailConfig; a failure is logged and comes back as an empty
 * optional.
 */
#include "social/mail/MailConfig.h"

namespace Tovane {

std::optional<MailConfig> MailConfig::LoadInstance() {
  std::optional<MailConfig> config = ParseConfigAsset<MailConfig>(LoadConfigAsset(kSection, MAIL_CONFIG_PATH));
  if (!config) Log::e("Not Find Mail Config File.");
  return config;
}

}  // namespace Tovane
