#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A list of handlers raised together, such as "a page was shown". Adding a
// handler gives a Subscription; the handler stays registered while that
// subscription lives, so a component that keeps it as a member is removed
// with the component and never called after it is gone.
template <class... Args>
class Event {
  struct Entry {
    uint64_t id;
    std::shared_ptr<std::function<void(Args...)>> handler;
  };
  struct Handlers {
    uint64_t nextId = 1;
    std::vector<Entry> entries;
    void Remove(uint64_t id) {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    bool Has(uint64_t id) const {
      return std::any_of(entries.begin(), entries.end(),
                         [id](const Entry& e) { return e.id == id; });
    }
  };

 public:
  using Handler = std::function<void(Args...)>;

  // Keeps one handler registered; removes it when reset or destroyed.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept
        : handlers_(std::move(other.handlers_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        Reset();
        handlers_ = std::move(other.handlers_);
        id_ = std::exchange(other.id_, 0);
      }
      return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the handler now.
    void Reset() {
      if (auto handlers = handlers_.lock()) handlers->Remove(id_);
      handlers_.reset();
      id_ = 0;
    }
    // True while the handler is registered.
    bool active() const {
      auto handlers = handlers_.lock();
      return handlers && handlers->Has(id_);
    }

   private:
    friend class Event;
    Subscription(std::weak_ptr<Handlers> handlers, uint64_t id)
        : handlers_(std::move(handlers)), id_(id) {}
    std::weak_ptr<Handlers> handlers_;
    uint64_t id_ = 0;
  };

  // Registers `handler` for as long as the returned subscription lives.
  [[nodiscard]] Subscription Add(Handler handler) {
    uint64_t id = handlers_->nextId++;
    handlers_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Subscription(handlers_, id);
  }

  // Calls the handlers in the order they were added. A handler added during
  // the call waits for the next one; a handler removed during it is skipped.
  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = handlers_->entries;
    for (const Entry& entry : snapshot)
      if (handlers_->Has(entry.id)) (*entry.handler)(args...);
  }

  // Number of handlers registered.
  size_t size() const { return handlers_->entries.size(); }

 private:
  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};
