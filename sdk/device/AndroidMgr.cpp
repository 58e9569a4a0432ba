/*
 * Writes calls meant for Android's Java side to the journal; the device id itself comes from
 * Device.
 */
#include "sdk/device/AndroidMgr.h"

#include "core/kits/records/testclass.h"
#include "core/log/Log.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/storage/Journal.h"

namespace Tovane {
namespace {
constexpr char kService[] = "AndroidJava";
}  // namespace

std::string AndroidMgr::GetAndroidID() {
  Journal::Record(kService, "android.provider.Settings$Secure.getString", {"getContentResolver", "android_id"});
  return Device::Id();
}

void AndroidMgr::ShowOppoMore() { Journal::Record(kService, "ShowMore"); }

void AndroidMgr::ShowOppoExit() { Journal::Record(kService, "ShowExit", {"currentActivity"}); }

void AndroidMgr::test() {
  const std::string json = ToJson(testclass{"test01111", "test0222"});
  // Stays empty if FromJson throws, which is how the lines after the catch tell failure from
  // success.
  std::optional<testclass> clas;
  try {
    clas = FromJson<testclass>(json);
  } catch (const std::exception& error) {
    Log::e(error);
  }
  // Prints true when reading back failed.
  Log::e("{0}", !clas.has_value());
  if (clas) Log::e("clas.test01  =  {0}", clas->test01);
}

}  // namespace Tovane
