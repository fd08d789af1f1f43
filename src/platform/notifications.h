#pragma once

// Local notifications. They are kept in the data folder, so they outlast the run that scheduled them. Whoever draws
// the banner listens to `delivered`.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scheduler.h"
#include "platform/services/service.h"

namespace vant {

struct Notification {
    int id = 0;  ///< Given by `create`.
    std::string title;
    std::string body;
    WallTime deliveryTime;
    std::optional<int> badgeNumber;
    bool reschedule = false;  ///< If its time comes while the program is not running, deliver it at the next start.
};

class NotificationService : public Service, public Referent {
public:
    /// Its time has come during play.
    Event<const Notification&> delivered;
    /// Its time came while the program was not running. Raised on the frame after the initialisation.
    Event<const Notification&> expired;

    /// Reads what earlier runs left, between frames. Asking again is harmless.
    void initialise();
    bool isInitialised() const { return isInitialised_; }

    /// A blank notification with a new identifier; nothing until the service is initialised.
    std::optional<Notification> create();
    /// Replaces a pending one of the same identifier.
    void schedule(Notification notification);
    void cancel(int id);
    const std::vector<Notification>& pending() const { return pending_; }

private:
    void update() override;
    void load();
    void store() const;

    std::vector<Notification> pending_;
    WallTime startedAt_;
    int lastId_ = 0;
    bool isInitialised_ = false;
    bool isDelivering_ = false;
};

inline NotificationService& notifications() { return world().system<NotificationService>(); }

}  // namespace vant
