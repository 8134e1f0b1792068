/*
 * Turns what the devices report into a state of the input that holds still for a whole frame. The
 * InputFeed functions append to one queue, and BeginFrame clears what lasted a single frame,
 * applies events in order until one is refused, then rebuilds the touches. A refused event stays
 * at the head of the queue and holds back everything behind it, which keeps the order across
 * frames. The Input functions only read, so they see new events after the next BeginFrame at the
 * earliest. All of this state is shared and has no lock.
 */
#include "engine/input/input.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/screen.h"
#include "engine/scene/time.h"

namespace tandril {
namespace {

constexpr int kMouseButtons = 3;
constexpr double kMultiTapSeconds = 0.3;
// As a share of the screen's height: well past the distance at which the game takes a touch for a swipe.
constexpr float kGestureLength = 0.2f;

// The meaning of code depends on the kind: a button for MouseButton and Cancel, a Key for Key, a
// TouchPhase for Gesture. For Scroll only value.y counts.
struct RawEvent {
    enum class Kind { MouseMove, MouseButton, Scroll, Key, Text, Gesture, Cancel };
    Kind kind;
    int code = 0;
    bool held = false;
    Vec2 value{0};
    std::string text;
};

/// A key or button. It changes at most once a frame.
struct Switch {
    bool held = false;
    bool changed = false;

    // Returns false if the change must wait for the next frame. A repeat of the present state
    // counts as taken, so it never blocks the queue.
    bool TrySet(bool value) {
        if (value == held) return true;
        if (changed) return false;
        held = value;
        return changed = true;
    }
};

/// A finger, which shows one phase a frame.
struct Finger {
    int id = 0;
    bool fromKeyboard = false;
    // Empty while the finger is up. An ended or canceled touch stays until the next BeginFrame, so
    // that its last phase can be seen.
    std::optional<Touch> touch;
    // Set by an Ended touch only; a canceled one does not count as the first half of a double tap.
    double lastLift = -kMultiTapSeconds;
    int taps = 0;

    void BeginFrame() {
        if (!touch) return;
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return touch.reset();
        touch->phase = TouchPhase::Stationary;
        touch->delta = {};
    }

    // Returns false if the new phase would hide the one already shown in this frame. Only Moved
    // may follow Moved, and their deltas add up. Began, Moved and Ended queued together therefore
    // take three frames.
    bool TryEnter(TouchPhase phase, Vec2 position) {
        if (phase == TouchPhase::Began) {
            if (touch) return false;
            // After a first tap lifted at 1.0 s, a touch at 1.2 s counts as tap 2, while one at
            // 1.4 s starts again at 1.
            taps = Time::Realtime() - lastLift < kMultiTapSeconds ? taps + 1 : 1;
            touch = Touch{id, phase, position, {}, taps, fromKeyboard};
            return true;
        }
        // A mouse moved with no button down ends here. Refusing it would block the queue for good.
        if (!touch) return true;
        const bool goesOnMoving = phase == TouchPhase::Moved && touch->phase == TouchPhase::Moved;
        if (touch->phase != TouchPhase::Stationary && !goesOnMoving) return false;
        if (phase == TouchPhase::Ended) lastLift = Time::Realtime();
        touch->phase = phase;
        touch->delta += position - touch->position;
        touch->position = position;
        return true;
    }
};

std::vector<RawEvent> queue;
std::array<Switch, static_cast<std::size_t>(Key::Count)> keys;
std::array<Switch, kMouseButtons> buttons;
Finger mouseFinger{0, false};
Finger keyboardFinger{1, true};
std::vector<Touch> touches;
Vec2 mousePosition{0};
Vec2 mouseDelta{0};
float scroll = 0;
std::string typed;

Switch& KeyState(Key key) {
    return keys.at(static_cast<std::size_t>(key));
}

bool TryMoveMouse(Vec2 position) {
    if (position == mousePosition) return true;
    // A click is seen where it happened.
    if (std::any_of(buttons.begin(), buttons.end(), [](Switch button) { return button.changed; })) return false;
    // The finger is asked before position and delta change, so that a refused move can be tried
    // again whole in the next frame.
    if (!mouseFinger.TryEnter(TouchPhase::Moved, position)) return false;
    mouseDelta += position - mousePosition;
    mousePosition = position;
    return true;
}

bool TrySetButton(int index, bool held, TouchPhase release) {
    Switch& button = buttons.at(index);
    if (button.held == held) return true;
    // Tested before the finger is asked: otherwise the finger could take the new phase while the
    // button refused it.
    if (button.changed) return false;
    if (index == 0 && !mouseFinger.TryEnter(held ? TouchPhase::Began : release, mousePosition)) return false;
    return button.TrySet(held);
}

bool TryTake(const RawEvent& event) {
    switch (event.kind) {
        case RawEvent::Kind::MouseMove: return TryMoveMouse(event.value);
        case RawEvent::Kind::MouseButton: return TrySetButton(event.code, event.held, TouchPhase::Ended);
        case RawEvent::Kind::Cancel: return TrySetButton(event.code, false, TouchPhase::Canceled);
        case RawEvent::Kind::Key: return keys.at(event.code).TrySet(event.held);
        case RawEvent::Kind::Gesture: return keyboardFinger.TryEnter(static_cast<TouchPhase>(event.code), event.value);
        case RawEvent::Kind::Scroll: scroll += event.value.y; break;
        case RawEvent::Kind::Text: typed += event.text; break;
    }
    return true;
}

std::optional<Vec2> GestureOf(Key key) {
    switch (key) {
        case Key::Left: return Vec2{-1, 0};
        case Key::Right: return Vec2{1, 0};
        case Key::Up: return Vec2{0, 1};
        case Key::Down: return Vec2{0, -1};
        case Key::Space: return Vec2{0, 0};
        default: return std::nullopt;
    }
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}
bool Input::KeyDown(Key key) {
    return KeyState(key).changed && KeyState(key).held;
}
bool Input::KeyHeld(Key key) {
    return KeyState(key).held;
}
bool Input::KeyUp(Key key) {
    return KeyState(key).changed && !KeyState(key).held;
}
// The view points into a buffer that the next BeginFrame clears, so text needed for longer must be
// copied.
std::string_view Input::TypedText() {
    return typed;
}
Vec2 Input::MousePosition() {
    return mousePosition;
}
Vec2 Input::MouseDelta() {
    return mouseDelta;
}
bool Input::MouseDown(int button) {
    return buttons.at(button).changed && buttons.at(button).held;
}
bool Input::MouseHeld(int button) {
    return buttons.at(button).held;
}
bool Input::MouseUp(int button) {
    return buttons.at(button).changed && !buttons.at(button).held;
}
float Input::MouseScroll() {
    return scroll;
}

void InputFeed::MoveMouse(Vec2 position) {
    queue.push_back({.kind = RawEvent::Kind::MouseMove, .value = position});
}
void InputFeed::Scroll(float notches) {
    queue.push_back({.kind = RawEvent::Kind::Scroll, .value = {0, notches}});
}
void InputFeed::Type(std::string_view text) {
    queue.push_back({.kind = RawEvent::Kind::Text, .text = std::string(text)});
}

// An unknown button is dropped here, because the lookup in TrySetButton would throw on it.
void InputFeed::SetMouseButton(int button, bool held) {
    if (button >= 0 && button < kMouseButtons) queue.push_back({RawEvent::Kind::MouseButton, button, held});
}

void InputFeed::SetKey(Key key, bool held) {
    queue.push_back({RawEvent::Kind::Key, static_cast<int>(key), held});
    // Only a press makes a gesture, and each call with held set queues one, even if the key is
    // already down.
    if (const auto direction = GestureOf(key); direction && held) Gesture(*direction);
}

void InputFeed::Gesture(Vec2 direction) {
    const Vec2 start = Screen::Size() / 2.0f;
    // On a screen of 800 by 1000, a swipe to the left runs from (400, 500) to (200, 500): the
    // height sets the length in both directions.
    const Vec2 end = start + direction * (Screen::Size().y * kGestureLength);
    const auto add = [](TouchPhase phase, Vec2 position) {
        queue.push_back({RawEvent::Kind::Gesture, static_cast<int>(phase), false, position});
    };
    add(TouchPhase::Began, start);
    if (end != start) add(TouchPhase::Moved, end);
    add(TouchPhase::Ended, end);
}

// Goes through the queue instead of clearing the state, so that earlier events still play out and
// each held key shows its KeyUp. Releases of what is not held change nothing.
void InputFeed::ReleaseAll() {
    for (int button = 0; button < kMouseButtons; ++button) queue.push_back({RawEvent::Kind::Cancel, button});
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) queue.push_back({RawEvent::Kind::Key, key, false});
}

void InputFeed::Reset() {
    queue.clear();
    keys = {};
    buttons = {};
    mouseFinger = Finger{0, false};
    keyboardFinger = Finger{1, true};
    touches.clear();
    mousePosition = mouseDelta = Vec2{0};
    scroll = 0;
    typed.clear();
}

void InputFeed::BeginFrame() {
    // The changed flags must fall before any event is taken, since they are what makes a switch
    // refuse.
    for (Switch& key : keys) key.changed = false;
    for (Switch& button : buttons) button.changed = false;
    mouseFinger.BeginFrame();
    keyboardFinger.BeginFrame();
    mouseDelta = {};
    scroll = 0;
    typed.clear();

    auto next = queue.begin();
    while (next != queue.end() && TryTake(*next)) ++next;
    // Only the events taken are removed. Of a press, a release and a press of one key, each frame
    // takes one.
    queue.erase(queue.begin(), next);

    touches.clear();
    for (const Finger* finger : {&keyboardFinger, &mouseFinger}) {
        if (finger->touch) touches.push_back(*finger->touch);
    }
}

bool InputFeed::HasBacklog() {
    return !queue.empty();
}

}  // namespace tandril
