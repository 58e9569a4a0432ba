// Schedules local notifications on the one channel "001_": once at a moment, daily at an hour, or again and again at
// a fixed interval. The platform keeps them once posted; nothing here can take one back.
#pragma once

#include <chrono>

#include "core/singleton/TTetherSingleton.h"
#include "platform/base/Math.h"
#include "platform/time/DateTime.h"

namespace Tovane {

class NotificationMgr : public TTetherSingleton<NotificationMgr> {
 public:
  using TimeSpan = std::chrono::duration<double>;

  static constexpr char kChannelId[] = "001_";
  static constexpr Color32 kColor{255, 68, 68, 255};

  void OnSingletonInit() override;

  // Before the first notification.
  void Init();
  void RegisterNoticationChannel();

  // Today at that hour, or tomorrow once that hour has passed; with `isRepeatDay`, then every so many minutes.
  void SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                        int64_t repeatInteralMinute);
  // A moment already past moves one day later, once: one more than a day old still lies in the past, and shows at once.
  void SendNotification(const std::string& title, const std::string& message, DateTime dateTime, bool isRepeatDay,
                        int64_t repeatMinute);

  // Colour, sound, vibration, lights, big icon, sound name and channel are taken and go no further.
  void SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title, const std::string& message,
                                 Color32 color, bool sound = false, bool vibrate = false, bool lights = false,
                                 const std::string& bigIcon = "", const std::string& soundName = "",
                                 const std::string& channel = "");
  void SendNotification(TimeSpan delay, const std::string& title, const std::string& message, Color32 color,
                        bool sound = false, bool vibrate = false, bool lights = false, const std::string& bigIcon = "",
                        const std::string& soundName = "");

  // The notification itself. An empty small icon leaves the platform's own.
  void SendNotification(const std::string& title, const std::string& text, DateTime date, bool isrepeat, TimeSpan span,
                        const std::string& smallIcon);

  void CleanNotification() {}

  // What a tap on a notification's action would call; nothing routes one here.
  void OnAction(const std::string& identifier);

  void OnAppPause(bool paused) override;
};

}  // namespace Tovane
