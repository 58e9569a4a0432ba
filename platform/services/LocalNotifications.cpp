/*
 * Keeps a schedule of notices and shows each once its time has come. Schedule puts a notice into
 * the one Timetable, which checks its list at every frame's begin. What is due goes to the journal
 * right there and then, as one batch, to a Worker that talks to libnotify.
 */
#include "platform/services/LocalNotifications.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <mutex>

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Journal.h"
#include "platform/time/Clock.h"

namespace Tovane::LocalNotifications {
namespace {

constexpr char kService[] = "NotificationManager";
constexpr char kApplicationName[] = "Brindlecote";

// An address that is set but empty counts as no bus.
bool HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return address && *address;
}

// The desktop's service, for the whole process: the library keeps its connection once made. Notices due in one frame
// go in the order they were scheduled.
void ShowOnDesktop(const std::vector<Notice>& notices) {
  static std::mutex library;
  // Each batch has its own Worker, so two may run at once; the lock keeps their use of the library
  // apart.
  const std::lock_guard lock(library);
  // A failed init loses the batch on the desktop only, and the next batch tries again.
  if (!notify_is_initted() && !notify_init(kApplicationName)) return;
  for (const Notice& notice : notices) {
    NotifyNotification* shown = notify_notification_new(notice.title.c_str(), notice.text.c_str(),
                                                        notice.smallIcon.empty() ? nullptr : notice.smallIcon.c_str());
    GError* error = nullptr;
    notify_notification_show(shown, &error);
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
  }
}

std::string Stamp(DateTime time) {
  return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", time.Year(), time.Month(), time.Day(), time.Hour(),
                time.Minute(), time.Second());
}

class Timetable : public Object {
 public:
  Timetable() { Scene::Current().frameBegins.Add({this, &Timetable::ShowWhatIsDue}); }

  void Add(Notice notice) { m_Pending.push_back(std::move(notice)); }

 private:
  // A repeating notice shows once however many of its times have passed, and then waits for its next one.
  void ShowWhatIsDue() {
    const DateTime now = Clock::LocalNow();
    // Finished workers are dropped here; a running one stays owned until a later frame.
    std::erase_if(m_Shows, [](const std::unique_ptr<Worker>& show) { return show->Done(); });
    std::vector<Notice> due;
    for (auto notice = m_Pending.begin(); notice != m_Pending.end();) {
      if (notice->fireTime > now) {
        ++notice;
        continue;
      }
      Journal::Record(kService, "notify", {notice->channel, notice->title, notice->text});
      due.push_back(*notice);
      // Zero or less would never carry the time past now, so such a notice is removed like one
      // without a repeat. With 60 seconds, a notice due at 10:00:00 and seen at 10:02:30 shows
      // once and moves to 10:03:00.
      if (!notice->repeatSeconds || *notice->repeatSeconds <= 0) {
        notice = m_Pending.erase(notice);
        continue;
      }
      while (notice->fireTime <= now) notice->fireTime = notice->fireTime.AddSeconds(*notice->repeatSeconds);
      ++notice;
    }
    if (!due.empty() && HasSessionBus()) {
      m_Shows.push_back(std::make_unique<Worker>([due = std::move(due)] { ShowOnDesktop(due); }));
    }
  }

  std::vector<Notice> m_Pending;
  std::vector<std::unique_ptr<Worker>> m_Shows;
};

}  // namespace

void Initialize() { Journal::Record(kService, "initialize"); }

void RegisterChannel(const Channel& channel) {
  Journal::Record(kService, "createNotificationChannel",
                  {channel.id, channel.name, channel.description, channel.importance});
}

void Schedule(Notice notice) {
  // Recorded first, since the move below takes the notice's strings away.
  Journal::Record(kService, "schedule",
                  {notice.channel, notice.title, Stamp(notice.fireTime),
                   notice.repeatSeconds ? Value(*notice.repeatSeconds) : Value()});
  Global<Timetable>().Add(std::move(notice));
}

}  // namespace Tovane::LocalNotifications
