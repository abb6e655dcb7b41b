#pragma once
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Life.h"

namespace Engine {

// Anything with a life token: components, scene objects.
template <class C>
concept HasLife = requires(const C& c) {
    { c.Life() } -> std::convertible_to<const LifeToken&>;
};

// A multicast callback. Handlers run in the order they were added. Add returns a subscription
// that Remove takes; a member-function binding can also be removed by naming the same binding
// again. Assign replaces every handler with one. Adding or removing while the event runs is
// safe: handlers added then wait for the next raise, handlers removed then do not run again.
//
// Handlers bound to a life die with it: a member function of an object that has a life token
// (a component, a scene object) is bound to that object's existence, and Add(life, handler)
// binds any handler to a life. Once the life is over the handler is skipped and dropped, so a
// destroyed or reloaded receiver is never called back. Plain handlers (lambdas, members of
// objects without a life) are for callers that own their handler's lifetime.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Subscription = uint64_t;

    Subscription Add(Handler handler) { return Push(std::move(handler), Binding{}, {}); }
    // Runs while `life` holds (a LifeBinding::Whole of a component, or one pooled life).
    Subscription Add(LifeBinding life, Handler handler) {
        return Push(std::move(handler), Binding{}, std::move(life));
    }
    Subscription Add(const LifeToken& life, Handler handler) {
        return Add(LifeBinding::Whole(life), std::move(handler));
    }

    template <class C>
    Subscription Add(C* object, void (C::*method)(Args...)) {
        return Push([object, method](Args... args) { (object->*method)(args...); },
                    MakeBinding(object, method), LifeOfReceiver(object));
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
            // A dead receiver's entry is gone already, even if a new object took its address.
            if (it->alive && it->life.Holds() && it->binding.set && it->binding == key) {
                Kill(*it);
                return;
            }
        }
    }

    Subscription Assign(Handler handler) {
        Clear();
        return Add(std::move(handler));
    }
    Subscription Assign(LifeBinding life, Handler handler) {
        Clear();
        return Add(std::move(life), std::move(handler));
    }
    Subscription Assign(const LifeToken& life, Handler handler) {
        Clear();
        return Add(life, std::move(handler));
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
            n += e.alive && e.life.Holds() ? 1 : 0;
        }
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Entry& e = entries_[i];
            if (!e.alive) {
                continue;
            }
            if (!e.life.Holds()) {
                Kill(e);
                continue;
            }
            // Hold a reference of our own: the handler may replace this event's handlers.
            std::shared_ptr<Handler> h = e.handler;
            (*h)(args...);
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
        LifeBinding life;
        bool alive;
    };

    template <class C>
    static LifeBinding LifeOfReceiver(C* object) {
        if constexpr (HasLife<C>) {
            return LifeBinding::Whole(object ? object->Life() : nullptr);
        } else {
            return {};
        }
    }

    template <class C>
    static Binding MakeBinding(C* object, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Binding::method));
        Binding b;
        b.set = true;
        b.object = object;
        std::memcpy(b.method, &method, sizeof(method));
        return b;
    }

    Subscription Push(Handler handler, Binding binding, LifeBinding life) {
        const Subscription id = ++nextId_;
        entries_.push_back(Entry{id, std::make_shared<Handler>(std::move(handler)), binding,
                                 std::move(life), true});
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
