#pragma once

// A local review flow: request it, then launch it. The rating stays in the data folder. Whoever draws the prompt
// listens to `promptOpened` and calls `rate` or `dismiss`.

#include <memory>
#include <optional>

#include "platform/scene/event.h"
#include "platform/services/service.h"

namespace vant {

/// Permission to launch the flow, good for one launch.
struct ReviewTicket {
    int number = 0;
};

/// A step of the flow. It ends between frames.
struct ReviewProgress {
    bool isDone = false;
    bool failed = false;
    ReviewTicket ticket;  ///< What a request brings.
};

using ReviewStep = std::shared_ptr<const ReviewProgress>;

class ReviewService : public Service {
public:
    static constexpr int kMaxStars = 5;

    Event<> promptOpened;
    Event<> promptClosed;

    /// Fails while the prompt is open.
    ReviewStep request();
    /// Ends when the prompt closes, or without one when nobody listens. Fails for any but the latest unused ticket.
    ReviewStep launch(ReviewTicket ticket);

    bool isPromptOpen() const { return prompt_ != nullptr; }
    /// Stores 1 to kMaxStars and closes the prompt.
    void rate(int stars);
    void dismiss();
    std::optional<int> storedRating() const;

private:
    std::shared_ptr<ReviewProgress> prompt_;
    int ticketsIssued_ = 0;
    bool ticketIsUnused_ = false;
};

inline ReviewService& reviews() { return world().system<ReviewService>(); }

}  // namespace vant
