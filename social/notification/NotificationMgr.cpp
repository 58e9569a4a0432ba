/*
 * Turns the different ways of asking for a notification into one call to the platform's scheduler.
 * An hour becomes a moment today, a moment becomes a delay from now, and the delay becomes a
 * moment again before the last SendNotification overload posts it. Init has to come first, as it
 * starts the platform service and registers the channel that every post names.
 */
#include "social/notification/NotificationMgr.h"

#include "core/log/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/time/Clock.h"
#include "sdk/analytics/DataAnalysisMgr.h"

namespace Tovane {

constexpr int kHighImportance = 4;

void NotificationMgr::OnSingletonInit() { Log::i("NotificationMgr OnSingletonInit"); }

void NotificationMgr::Init() {
  Log::i("NotificationMgr init");
  LocalNotifications::Initialize();
  // Uses the same channel id as the final Schedule call; the two must stay alike for a post to
  // find its channel.
  RegisterNoticationChannel();
}

void NotificationMgr::RegisterNoticationChannel() {
  LocalNotifications::RegisterChannel({kChannelId, "GP", "Generic notifications", kHighImportance});
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                                       int64_t repeatInteralMinute) {
  const DateTime today = Clock::LocalNow().Date();
  // Counts from local midnight: hour 20 gives 72000 seconds, thus 20:00 today. The overload called
  // here moves it to tomorrow if that has passed.
  SendNotification(title, message, today.AddSeconds(hour * 3600.0), isRepeatDay, repeatInteralMinute);
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, DateTime dateTime,
                                       bool isRepeatDay, int64_t repeatMinute) {
  const DateTime now = Clock::LocalNow();
  // At 21:00, a request for 20:00 today becomes 20:00 tomorrow, a delay of 23 hours.
  if (dateTime < now) dateTime = dateTime.AddDays(1);
  const TimeSpan delay(dateTime.SecondsSince(now));
  if (isRepeatDay) {
    // The minutes convert to a span in seconds, so 1440 arrives at the scheduler as 86400, one
    // day.
    SendRepeatingNotification(delay, std::chrono::minutes(repeatMinute), title, message, kColor);
  } else {
    SendNotification(delay, title, message, kColor);
  }
}

void NotificationMgr::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title,
                                                const std::string& message, Color32, bool, bool, bool,
                                                const std::string&, const std::string&, const std::string&) {
  // The timeout serves as the interval between repeats, while the delay only places the first
  // showing. The clock is read anew here, so the moment can fall slightly later than the one asked
  // for.
  SendNotification(title, message, Clock::LocalNow().AddSeconds(delay.count()), true, timeout, "");
}

void NotificationMgr::SendNotification(TimeSpan delay, const std::string& title, const std::string& message, Color32,
                                       bool, bool, bool, const std::string&, const std::string&) {
  SendNotification(title, message, Clock::LocalNow().AddSeconds(delay.count()), false, TimeSpan(), "");
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& text, DateTime date, bool isrepeat,
                                       TimeSpan span, const std::string& smallIcon) {
  LocalNotifications::Schedule({.title = title,
                                .text = text,
                                .fireTime = date,
                                .repeatSeconds = isrepeat ? std::optional(span.count()) : std::nullopt,
                                .smallIcon = smallIcon,
                                .channel = kChannelId});
}

void NotificationMgr::OnAction(const std::string&) {
  DataAnalysisMgr::S().CustomEvent("Notification_Action");
  PlatformLog::Info("Notification OnAction");
}

void NotificationMgr::OnAppPause(bool paused) {
  // Only the return to the foreground is logged; going into the background does nothing.
  if (!paused) PlatformLog::Info("NotificationMgr pause back");
}

}  // namespace Tovane
