#pragma once
#include <exception>
#include <memory>

namespace Engine {

// Raised into an awaiting chain when a cancellable wait is cancelled.
class OperationCanceled : public std::exception {
  public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

// Raised into waiting tasks when the program shuts down; ends them quietly.
class SchedulerShutdown : public OperationCanceled {
  public:
    const char* what() const noexcept override { return "The scheduler shut down."; }
};

struct CancelState {
    bool cancelled = false;
};

class CancellationToken {
  public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancelState> state) : state_(std::move(state)) {}
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }
    const std::shared_ptr<CancelState>& State() const { return state_; }

  private:
    std::shared_ptr<CancelState> state_;
};

class CancellationSource {
  public:
    CancellationSource() : state_(std::make_shared<CancelState>()) {}
    // Marks the token cancelled; waits on it notice in the next routine step, not here.
    void Cancel() { state_->cancelled = true; }
    bool IsCancellationRequested() const { return state_->cancelled; }
    CancellationToken Token() const { return CancellationToken(state_); }

  private:
    std::shared_ptr<CancelState> state_;
};

}  // namespace Engine
