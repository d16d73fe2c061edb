/*
 * Keeps notification channels and notifications in one JSON file and answers questions about them
 * by comparing fire times with the clock. Nothing is held in memory between calls: a public
 * operation loads the whole schedule, works on that copy and, if it changed something, writes the
 * whole file back. Nothing is marked as shown either, since delivery is worked out from the fire
 * time whenever it is asked for. New and replaced notifications both go through Put, which also
 * keeps the id counter ahead of the ids in use.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Entry {
  int id = 0;
  std::string channel;
  LocalNotification notification;
};

struct Schedule {
  std::vector<NotificationChannel> channels;
  std::vector<Entry> entries;
  // Stored in the file rather than worked out from the entries, so an id is not handed out again
  // by Send after its notification was cancelled.
  int nextId = 1;
};

std::filesystem::path ScheduleFile() {
  return DataFolder::Path() / LocalNotifications::FILE_NAME;
}

OrderedJson ChannelJson(const NotificationChannel& c) {
  OrderedJson j;
  j["id"] = c.id;
  j["name"] = c.name;
  j["description"] = c.description;
  j["importance"] = c.importance;
  j["canBypassDnd"] = c.canBypassDnd;
  j["canShowBadge"] = c.canShowBadge;
  j["enableLights"] = c.enableLights;
  j["enableVibration"] = c.enableVibration;
  j["lockScreenVisibility"] = c.lockScreenVisibility;
  return j;
}

NotificationChannel ChannelFrom(const OrderedJson& j) {
  NotificationChannel c;
  ReadField(j, "id", c.id);
  ReadField(j, "name", c.name);
  ReadField(j, "description", c.description);
  ReadField(j, "importance", c.importance);
  ReadField(j, "canBypassDnd", c.canBypassDnd);
  ReadField(j, "canShowBadge", c.canShowBadge);
  ReadField(j, "enableLights", c.enableLights);
  ReadField(j, "enableVibration", c.enableVibration);
  ReadField(j, "lockScreenVisibility", c.lockScreenVisibility);
  return c;
}

OrderedJson EntryJson(const Entry& e) {
  OrderedJson j;
  j["id"] = e.id;
  j["channel"] = e.channel;
  j["title"] = e.notification.title;
  j["text"] = e.notification.text;
  // Stored as text and read back by ParseIso in EntryFrom, so the two formats must stay compatible
  // or the entry is dropped at the next load.
  j["fireTime"] = Clock::ToLocalIso(e.notification.fireTime);
  j["smallIcon"] = e.notification.smallIcon;
  j["largeIcon"] = e.notification.largeIcon;
  return j;
}

// An entry whose fire time cannot be read is dropped: it could never be shown.
std::optional<Entry> EntryFrom(const OrderedJson& j) {
  Entry e;
  std::string fireTime;
  ReadField(j, "id", e.id);
  ReadField(j, "channel", e.channel);
  ReadField(j, "title", e.notification.title);
  ReadField(j, "text", e.notification.text);
  ReadField(j, "fireTime", fireTime);
  ReadField(j, "smallIcon", e.notification.smallIcon);
  ReadField(j, "largeIcon", e.notification.largeIcon);
  const auto time = Clock::ParseIso(fireTime);
  if (!time) return std::nullopt;
  e.notification.fireTime = *time;
  return e;
}

// A damaged schedule is set aside and the service starts empty, as a device would after losing it.
Schedule Load() {
  Schedule schedule;
  const auto text = DataFolder::ReadFile(ScheduleFile());
  if (!text) return schedule;
  const auto j = ParseJson(*text);
  if (!j || !j->is_object()) {
    Log::Error("notifications: the schedule file is damaged; starting an empty one");
    DataFolder::MoveAside(ScheduleFile(), ".corrupt");
    return schedule;
  }
  ReadField(*j, "nextId", schedule.nextId);
  // A missing or non-array list counts as empty, and elements that are not objects are skipped, so
  // one bad element does not cost the rest of the schedule. What is skipped here is gone from the
  // file after the next Save.
  if (auto it = j->find("channels"); it != j->end() && it->is_array())
    for (const OrderedJson& c : *it)
      if (c.is_object()) schedule.channels.push_back(ChannelFrom(c));
  if (auto it = j->find("notifications"); it != j->end() && it->is_array())
    for (const OrderedJson& n : *it)
      if (n.is_object())
        if (auto entry = EntryFrom(n)) schedule.entries.push_back(std::move(*entry));
  return schedule;
}

// Writes the full schedule, not a change to it, so callers must pass one that came from Load or
// they would erase the other channels and entries.
void Save(const Schedule& schedule) {
  OrderedJson j;
  j["nextId"] = schedule.nextId;
  j["channels"] = OrderedJson::array();
  for (const NotificationChannel& c : schedule.channels) j["channels"].push_back(ChannelJson(c));
  j["notifications"] = OrderedJson::array();
  for (const Entry& e : schedule.entries) j["notifications"].push_back(EntryJson(e));
  DataFolder::WriteFileAtomic(ScheduleFile(), j.dump(1));
}

// The pointer leads into the entries vector and holds only until an entry is added or removed.
// Null means that no entry has this id.
Entry* Find(Schedule& schedule, int id) {
  auto it = std::find_if(schedule.entries.begin(), schedule.entries.end(),
                         [id](const Entry& e) { return e.id == id; });
  return it == schedule.entries.end() ? nullptr : &*it;
}

bool HasFired(const Entry& e) {
  // The comparison includes equality: a notification due at exactly the current time has already
  // fired.
  return e.notification.fireTime <= Clock::Now();
}

// Adds the notification, or overwrites the entry with the same id in its old position, so ids stay
// unique in the list. The channel name is stored without checking that such a channel is
// registered.
void Put(Schedule& schedule, const LocalNotification& notification, std::string_view channel, int id) {
  Entry entry{id, std::string(channel), notification};
  if (Entry* old = Find(schedule, id))
    *old = std::move(entry);
  else
    schedule.entries.push_back(std::move(entry));
  // Keeps later automatic ids clear of explicit ones. With nextId 5, putting id 9 moves it to 10,
  // while putting id 3 leaves it at 5.
  schedule.nextId = std::max(schedule.nextId, id + 1);
}

}  // namespace

const char* NotificationStatusName(NotificationStatus status) {
  switch (status) {
    case NotificationStatus::Unavailable:
      return "Unavailable";
    case NotificationStatus::Unknown:
      return "Unknown";
    case NotificationStatus::Scheduled:
      return "Scheduled";
    case NotificationStatus::Delivered:
      return "Delivered";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "Unknown";
}

// Channels are matched by id. Registering an id again replaces all its settings in place, so
// repeating the call at each start adds no duplicates.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Schedule schedule = Load();
  auto it = std::find_if(schedule.channels.begin(), schedule.channels.end(),
                         [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != schedule.channels.end())
    *it = channel;
  else
    schedule.channels.push_back(channel);
  Save(schedule);
}

void LocalNotifications::CancelAllDisplayed() {
  Schedule schedule = Load();
  // Only fired entries go; those still waiting keep their ids. A cancelled id then reads as
  // Unknown in CheckStatus.
  std::erase_if(schedule.entries, HasFired);
  Save(schedule);
}

int LocalNotifications::Send(const LocalNotification& notification, std::string_view channel) {
  Schedule schedule = Load();
  // Taken before Put, which moves the counter on. With nextId 7 the notification gets id 7, and 8
  // is saved for the next call.
  const int id = schedule.nextId;
  Put(schedule, notification, channel, id);
  Save(schedule);
  return id;
}

void LocalNotifications::SendWithExplicitId(const LocalNotification& notification, std::string_view channel,
                                            int id) {
  Schedule schedule = Load();
  // Replaces a delivered notification too. If the new fire time lies ahead, the id goes back from
  // Delivered to Scheduled.
  Put(schedule, notification, channel, id);
  Save(schedule);
}

// Unknown covers ids never used as well as those already cancelled. Unavailable is not returned
// here, because the file-backed service can always answer.
NotificationStatus LocalNotifications::CheckStatus(int id) {
  Schedule schedule = Load();
  const Entry* entry = Find(schedule, id);
  if (!entry) return NotificationStatus::Unknown;
  return HasFired(*entry) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::UpdateScheduled(const LocalNotification& notification, int id,
                                         std::string_view channel) {
  Schedule schedule = Load();
  Entry* entry = Find(schedule, id);
  // Must come before Put, which would add a missing entry or revive a fired one. In both cases the
  // call ends without writing the file.
  if (!entry || HasFired(*entry)) return;
  Put(schedule, notification, channel, id);
  Save(schedule);
}

}  // namespace engine
