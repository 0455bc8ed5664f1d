#pragma once

#include <memory>

class ReviewListener;

/// The rate-the-app prompt. The answer is stored under `preferences::key::CurrentReviewState`.
class ReviewHandler {
public:
    static ReviewHandler* getInstance();

    /// Shows the prompt, whatever the stored answer is.
    void rate();

private:
    ReviewHandler();
    ~ReviewHandler();

    std::unique_ptr<ReviewListener> listener_;
};
