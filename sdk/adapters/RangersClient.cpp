#include "sdk/adapters/RangersClient.h"

#include "platform/services/analytics/AppLog.h"

namespace Tovane {
namespace {

constexpr int kUriConfig = 1;

// Only an int and a float go to Java as numbers.
Value ToJava(const Value& value) {
  if (value.GetKind() == Value::Kind::Int) return value;
  if (value.GetKind() == Value::Kind::Float) return value.As<double>();
  return value.ToString();
}

}  // namespace

void RangersAndroidClient::InitConf(std::string_view appId, std::string_view channel) {
  AppLog::InitConfig config(appId, channel);
  config.setUriConfig(kUriConfig);
  config.setPicker(AppLog::Picker(config)).setAbEnable(true).setEnablePlay(true).setAutoStart(true);
  AppLog::init(config);
  m_Inited = true;
}

void RangersAndroidClient::SetUserId(std::string_view uuid) {
  if (m_Inited) AppLog::setUserUniqueID(uuid);
}

void RangersAndroidClient::SendEvent(std::string_view label, const ValueMap* dictParams) {
  if (!m_Inited) return;
  if (!dictParams) return AppLog::onEventV3(label);
  ValueMap json;
  for (const auto& [key, value] : *dictParams) json.Set(key, ToJava(value));
  AppLog::onEventV3(label, json);
}

int RangersAndroidClient::GetABIntValue(std::string_view key, int defaultVal) {
  return m_Inited ? AppLog::getAbConfig(key, defaultVal) : defaultVal;
}

std::string RangersAndroidClient::GetABStringValue(std::string_view key, std::string defaultVal) {
  return m_Inited ? AppLog::getAbConfig(key, defaultVal) : defaultVal;
}

bool RangersAndroidClient::GetABBoolValue(std::string_view key, bool defaultVal) {
  return m_Inited ? AppLog::getAbConfig(key, defaultVal) : defaultVal;
}

std::optional<std::string> RangersAndroidClient::GetABVersion() {
  return m_Inited ? std::optional(AppLog::getAbSdkVersion()) : std::nullopt;
}

}  // namespace Tovane
