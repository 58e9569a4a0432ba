// Stands in for the phone's local notifications. A desktop has no alarm service, so the platform keeps the schedule
// itself, on the game's clock, and shows each notice once it is due while the game runs: in the journal, with its
// channel, and on the desktop's notification service when there is a session bus. The service is spoken to from a
// thread of its own, so that a slow one holds up no frame. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace Tovane::LocalNotifications {

// Importance runs none 0, low 2, default 3, high 4.
struct Channel {
  std::string id, name, description;
  int importance = 3;
};

struct Notice {
  std::string title, text;
  DateTime fireTime;  // Local time. One already past is shown at once.
  std::optional<double> repeatSeconds;
  std::string smallIcon;  // Empty for the service's own.
  std::string channel;
};

void Initialize();
void RegisterChannel(const Channel& channel);

// Posted notices stay with the platform for the rest of the run; nothing takes one back.
void Schedule(Notice notice);

}  // namespace Tovane::LocalNotifications
