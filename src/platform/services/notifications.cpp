/*
 * Keeps scheduled notifications in a file and announces them when their time comes. Initialising
 * loads the file in a later frame, and delivery starts a frame after that. From then on each
 * update compares the pending ones with the wall clock, takes out those that are due and passes
 * them on as delivered or expired. Changes to the pending list are stored as a whole file.
 */
#include "platform/notifications.h"
#include "platform/date_time.h"
#include "platform/json.h"
#include "platform/storage.h"

namespace vant {
namespace {

constexpr char kPendingFile[] = "notifications.json";

Json toJson(const Notification& notification) {
    return Json::record({{"id", notification.id},
                         {"title", notification.title},
                         {"body", notification.body},
                         {"time", formatUtc(notification.deliveryTime, kUtcFormat)},
                         {"badge", notification.badgeNumber ? Json(*notification.badgeNumber) : Json()},
                         {"reschedule", notification.reschedule}});
}

std::optional<Notification> fromJson(const Json& stored) {
    // New ids count up from the highest one loaded. Capping that at 1073741824 leaves about as
    // many again before an int overflows.
    constexpr int kHighestId = 1 << 30;
    const auto id = stored["id"].asInt();
    const auto title = stored["title"].asString(), body = stored["body"].asString();
    const auto time = parseUtc(stored["time"].asString().value_or(""), kUtcFormat);
    // Badge and reschedule may be absent, but without any of the others the entry is refused.
    if (!id || *id > kHighestId || !title || !body || !time) return {};
    return Notification{
        *id, *title, *body, *time, stored["badge"].asInt(), stored["reschedule"].asBool().value_or(false)};
}

}  // namespace

void NotificationService::initialise() {
    answer([this] {
        if (std::exchange(isInitialised_, true)) return;
        startedAt_ = wallClock();
        load();
        // A frame later, so that whoever waited for the initialisation is listening.
        answer([this] { isDelivering_ = true; });
    });
}

void NotificationService::load() {
    storage::load(kPendingFile, [this](const std::string& bytes) {
        const Json stored = Json::parse(bytes).value_or(Json());
        std::vector<Notification> read;
        for (const Json& item : stored.items()) {
            const std::optional<Notification> notification = fromJson(item);
            // One bad entry refuses the whole file, and `pending_` stays as it was.
            if (!notification) return false;
            lastId_ = std::max(lastId_, notification->id);
            read.push_back(*notification);
        }
        pending_ = std::move(read);
        // Text that cannot be parsed counts as null here, which has no items but is no list
        // either, so it is refused. An empty list is accepted.
        return stored.isList();
    });
}

void NotificationService::store() const {
    Json::List list;
    for (const Notification& notification : pending_) list.push_back(toJson(notification));
    // `keep` holds on to the bytes if the write fails and tries again later.
    storage::keep(kPendingFile, Json::list(std::move(list)).text());
}

std::optional<Notification> NotificationService::create() {
    // Until the file is loaded, the ids in use are not known, and a new one could clash with them.
    if (!isInitialised_) return {};
    return Notification{.id = ++lastId_};
}

void NotificationService::schedule(Notification notification) {
    // Scheduling an id again replaces the earlier notification.
    std::erase_if(pending_, [&](const Notification& other) { return other.id == notification.id; });
    pending_.push_back(std::move(notification));
    store();
}

void NotificationService::cancel(int id) {
    if (std::erase_if(pending_, [&](const Notification& other) { return other.id == id; }) > 0) store();
}

void NotificationService::update() {
    if (!isDelivering_) return;
    // Due notifications are copied out first, because `cancel` and the listeners change `pending_`
    // during the loop.
    std::vector<Notification> due;
    std::ranges::copy_if(pending_, std::back_inserter(due),
                         [now = wallClock()](const Notification& one) { return one.deliveryTime <= now; });
    for (const Notification& notification : due) {
        // Comes before the announcement, so that a listener can schedule the same id again without
        // losing it.
        cancel(notification.id);
        // If this run started at 12:00, one that was due at 11:50 has expired, unless it is marked
        // to reschedule. One due at 12:05 is delivered.
        const bool wasMissed = notification.deliveryTime < startedAt_ && !notification.reschedule;
        (wasMissed ? expired : delivered)(notification);
    }
}

}  // namespace vant
