#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A multicast callback. Handlers run in the order they were added. Add returns a subscription
// that Remove takes; a member-function binding can also be removed by naming the same binding
// again. Assign replaces every handler with one. Adding or removing while the event runs is
// safe: handlers added then wait for the next raise, handlers removed then do not run again.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Subscription = uint64_t;

    Subscription Add(Handler handler) { return Push(std::move(handler), Binding{}); }

    template <class C>
    Subscription Add(C* object, void (C::*method)(Args...)) {
        return Push([object, method](Args... args) { (object->*method)(args...); },
                    MakeBinding(object, method));
    }

    void Remove(Subscription subscription) {
        for (auto& e : entries_) {
            if (e.id == subscription && e.alive) {
                Kill(e);
                return;
            }
        }
    }

    // Removes the last handler added with this binding, as a delegate removal does.
    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        const Binding key = MakeBinding(object, method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->alive && it->binding.set && it->binding == key) {
                Kill(*it);
                return;
            }
        }
    }

    Subscription Assign(Handler handler) {
        Clear();
        return Add(std::move(handler));
    }

    template <class C>
    Subscription Assign(C* object, void (C::*method)(Args...)) {
        Clear();
        return Add(object, method);
    }

    void Clear() {
        for (auto& e : entries_) {
            if (e.alive) {
                e.alive = false;
                ++dead_;
            }
        }
        if (depth_ == 0) {
            Compact();
        }
    }

    bool Empty() const { return Count() == 0; }
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_) {
            n += e.alive ? 1 : 0;
        }
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].alive) {
                // Hold a reference of our own: the handler may replace this event's handlers.
                std::shared_ptr<Handler> h = entries_[i].handler;
                (*h)(args...);
            }
        }
        if (--depth_ == 0 && dead_ > 0) {
            Compact();
        }
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    struct Binding {
        bool set = false;
        const void* object = nullptr;
        unsigned char method[sizeof(void(Binding::*)()) * 2] = {};
        bool operator==(const Binding& o) const {
            return object == o.object && std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };
    struct Entry {
        Subscription id;
        std::shared_ptr<Handler> handler;
        Binding binding;
        bool alive;
    };

    template <class C>
    static Binding MakeBinding(C* object, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Binding::method));
        Binding b;
        b.set = true;
        b.object = object;
        std::memcpy(b.method, &method, sizeof(method));
        return b;
    }

    Subscription Push(Handler handler, Binding binding) {
        const Subscription id = ++nextId_;
        entries_.push_back(Entry{id, std::make_shared<Handler>(std::move(handler)), binding, true});
        return id;
    }

    void Kill(Entry& e) {
        if (!e.alive) {
            return;
        }
        e.alive = false;
        if (depth_ > 0) {
            ++dead_;
        } else {
            Compact();
        }
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
        dead_ = 0;
    }

    std::vector<Entry> entries_;
    Subscription nextId_ = 0;
    int depth_ = 0;
    int dead_ = 0;
};

}  // namespace Engine
