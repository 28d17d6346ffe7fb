// The one event queue: Qt handlers only append to it, the program takes from it with
// WEventWait (nested loops share it) or WEventPeek.
#include "kit/detail/kit_internal.h"
#include "kit/kit_testing.h"

#include <QApplication>
#include <QTimer>
#include <array>
#include <chrono>
#include <deque>

namespace {

constexpr int MaxType = 32;

struct Queued {
    int type = 0;
    EventRecord record;
};

struct KitQueue {
    std::deque<Queued> events;
    std::array<bool, MaxType> enabled{};
    std::map<int, QTimer*> timers;
    // When a peek last let Qt deliver its events.
    std::chrono::steady_clock::time_point lastDelivery{};
};

// A computation that polls for Cancel may peek every few microseconds (once a trace);
// letting Qt deliver its events costs more than that, and once a millisecond is still
// far quicker than any user.
constexpr std::chrono::milliseconds kPeekDeliveryInterval{1};

void DefaultEnabled(std::array<bool, MaxType>& enabled)
{
    enabled.fill(true);
    // Off until the program asks for them: releases, moves, field changes, double clicks.
    enabled[MouseButUp] = false;
    enabled[MouseMove] = false;
    enabled[FieldChanged] = false;
    enabled[16] = false;
}

KitQueue& Queue()
{
    static KitQueue queue = [] {
        KitQueue q;
        DefaultEnabled(q.enabled);
        return q;
    }();
    return queue;
}

void RunDeferredDeletes()
{
    // processEvents never carries out deleteLater outside exec(); do it here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Pop(int& type, EventRecord& event)
{
    KitQueue& q = Queue();
    if (q.events.empty())
        return false;
    type = q.events.front().type;
    event = q.events.front().record;
    q.events.pop_front();
    return true;
}

// A long computation polls for its Cancel button; a push button queued behind other events
// is taken first, so the poll never swallows a redraw or resize that came before it.
bool PopPushButtonFirst(int& type, EventRecord& event)
{
    KitQueue& q = Queue();
    for (auto it = q.events.begin(); it != q.events.end(); ++it) {
        if (it->type == PushButton) {
            type = it->type;
            event = it->record;
            q.events.erase(it);
            return true;
        }
    }
    return Pop(type, event);
}

} // namespace

bool KitEventEnabled(int type)
{
    return type > 0 && type < MaxType && Queue().enabled[type];
}

void KitPostEvent(int type, const EventRecord& event)
{
    if (!KitEventEnabled(type))
        return;
    KitQueue& q = Queue();
    EventRecord record = event;
    if (record.time == 0)
        record.time = KitNowMs();
    // A slow redraw must not fall behind the pointer: keep only the newest move.
    if (type == MouseMove && !q.events.empty() && q.events.back().type == MouseMove &&
        q.events.back().record.win == record.win) {
        q.events.back().record = record;
        return;
    }
    q.events.push_back({type, record});
}

void WEventTypeEnable(int type, bool on)
{
    if (type <= 0 || type >= MaxType)
        return;
    KitQueue& q = Queue();
    q.enabled[type] = on;
    if (!on)
        std::erase_if(q.events, [type](const Queued& e) { return e.type == type; });
}

void WEventWait(int& type, EventRecord& event)
{
    KitGrFlush();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        RunDeferredDeletes();
        if (Pop(type, event))
            return;
        if (KitScriptStep())
            continue;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        RunDeferredDeletes();
        if (Pop(type, event))
            return;
    }
}

void WEventPeek(int& type, EventRecord& event)
{
    KitQueue& q = Queue();
    const auto now = std::chrono::steady_clock::now();
    if (now - q.lastDelivery >= kPeekDeliveryInterval) {
        q.lastDelivery = now;
        KitGrFlush();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        RunDeferredDeletes();
    }
    if (!PopPushButtonFirst(type, event)) {
        type = 0;
        event = EventRecord{};
    }
}

void WEventTimer(int ms, int timer)
{
    KitQueue& q = Queue();
    auto it = q.timers.find(timer);
    if (ms <= 0) {
        if (it != q.timers.end()) {
            delete it->second;
            q.timers.erase(it);
        }
        return;
    }
    QTimer* t = it != q.timers.end() ? it->second : nullptr;
    if (!t) {
        t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [timer] {
            // One pending tick per timer is enough for a program that is busy.
            for (const Queued& e : Queue().events)
                if (e.type == TimerExpired && e.record.value1 == timer)
                    return;
            EventRecord record;
            record.value1 = timer;
            KitPostEvent(TimerExpired, record);
        });
        q.timers[timer] = t;
    }
    t->start(ms);
}

int KitEventsQueued()
{
    return static_cast<int>(Queue().events.size());
}

void KitEventQueueReset()
{
    KitQueue& q = Queue();
    for (auto& [id, timer] : q.timers)
        delete timer;
    q.timers.clear();
    q.events.clear();
    q.lastDelivery = {};
    DefaultEnabled(q.enabled);
}
