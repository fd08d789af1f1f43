/*
 * Leads a rating prompt through two steps, each answered in a later frame. A request gives out a
 * numbered ticket, and launching spends it and opens the prompt. The launch step is done once the
 * prompt is rated or dismissed.
 */
#include "platform/reviews.h"
#include "platform/json.h"
#include "platform/storage.h"

namespace vant {
namespace {

constexpr char kRatingFile[] = "review.json";

}  // namespace

ReviewStep ReviewService::request() {
    const auto step = std::make_shared<ReviewProgress>();
    answer([this, step] {
        step->isDone = true;
        step->failed = isPromptOpen();
        if (step->failed) return;
        step->ticket = {++ticketsIssued_};
        ticketIsUnused_ = true;
    });
    return step;
}

ReviewStep ReviewService::launch(ReviewTicket ticket) {
    const auto step = std::make_shared<ReviewProgress>();
    answer([this, step, ticket] {
        // Only the newest ticket works, and only once. With 1 and 2 issued, launching 1 fails at
        // the comparison and leaves 2 unused.
        step->failed = ticket.number != ticketsIssued_ || !std::exchange(ticketIsUnused_, false);
        // With nobody listening for the prompt, nothing would ever close it, so the step is done
        // at once.
        step->isDone = step->failed || promptOpened.empty();
        if (step->isDone) return;
        prompt_ = step;
        promptOpened();
    });
    return step;
}

void ReviewService::rate(int stars) {
    if (!isPromptOpen()) return;
    storage::keep(kRatingFile, Json::record({{"stars", std::clamp(stars, 1, kMaxStars)}}).text());
    dismiss();
}

void ReviewService::dismiss() {
    if (!isPromptOpen()) return;
    answer([step = std::exchange(prompt_, nullptr)] { step->isDone = true; });
    promptClosed();
}

std::optional<int> ReviewService::storedRating() const {
    std::optional<int> stars;
    storage::load(kRatingFile, [&](const std::string& bytes) {
        stars = Json::parse(bytes).value_or(Json())["stars"].asInt();
        // An empty optional compares as less than 1, so a missing rating is refused just like one
        // out of range.
        if (stars < 1 || stars > kMaxStars) stars.reset();
        return stars.has_value();
    });
    return stars;
}

}  // namespace vant
