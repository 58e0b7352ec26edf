#pragma once
// A small list of callbacks that all receive the same owner value. Callbacks are kept in
// the order they were added and at most once each: the same free function, or the same
// member function on the same object, is added only once.

#include <cassert>
#include <memory>
#include <vector>

template <typename T>
class EventList {
public:
    explicit EventList(T owner) : Owner(std::move(owner)) {}

    T Owner;

    // Ignored for a null function or target and for a callback already in the list.
    void Add(void (*function)(T)) {
        if (function == nullptr) return;
        Append(std::make_unique<FreeCallback>(function));
    }

    template <typename C>
    void Add(C* target, void (C::*function)(T)) {
        if (target == nullptr || function == nullptr) return;
        Append(std::make_unique<MemberCallback<C>>(target, function));
    }

    void Clear() {
        assert(!running_ && "an EventList must not change while it runs");
        ActionList.clear();
    }

    // Calls every callback in list order with Owner; callbacks must not change the list.
    // A callback that throws ends the call; the list can change again afterwards.
    void Excute() {
        struct RunningGuard {
            bool& flag;
            explicit RunningGuard(bool& f) : flag(f) { flag = true; }
            ~RunningGuard() { flag = false; }
        } guard(running_);
        for (const auto& callback : ActionList) callback->Call(Owner);
    }

    std::size_t Count() const { return ActionList.size(); }

private:
    struct Callback {
        virtual ~Callback() = default;
        virtual void Call(T value) const = 0;
        virtual bool Same(const Callback& other) const = 0;
    };

    struct FreeCallback final : Callback {
        explicit FreeCallback(void (*f)(T)) : function(f) {}
        void Call(T value) const override { function(value); }
        bool Same(const Callback& other) const override {
            const auto* free = dynamic_cast<const FreeCallback*>(&other);
            return free != nullptr && free->function == function;
        }
        void (*function)(T);
    };

    template <typename C>
    struct MemberCallback final : Callback {
        MemberCallback(C* t, void (C::*f)(T)) : target(t), function(f) {}
        void Call(T value) const override { (target->*function)(value); }
        bool Same(const Callback& other) const override {
            const auto* member = dynamic_cast<const MemberCallback*>(&other);
            return member != nullptr && member->target == target && member->function == function;
        }
        C* target;
        void (C::*function)(T);
    };

    void Append(std::unique_ptr<Callback> callback) {
        assert(!running_ && "an EventList must not change while it runs");
        for (const auto& existing : ActionList) {
            if (existing->Same(*callback)) return;
        }
        ActionList.push_back(std::move(callback));
    }

    std::vector<std::unique_ptr<Callback>> ActionList;
    bool running_ = false;
};
