#include "engine/ui/interface.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/batcher.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace tandril::ui::Interface {
namespace {

// A finger that strays this many canvas units from a control inside a scroll view is scrolling, not pressing.
constexpr float kScrollThreshold = 14;

// The finger that holds a control.
struct Hold {
    Ref<Control> control;
    int fingerId = 0;
    Vec2 origin{0};
} hold;

// Hidden objects whose pictures are to be drawn ahead of their showing.
std::vector<Ref<SceneObject>> ahead;

// What is drawn, or what a hidden object would draw if it were shown.
enum class Pass { Showing, Ahead };

// By index, since an element adds its object's rectangle when that is missing.
template <typename Visit>
void ForEachElement(const SceneObject& object, const Visit& visit, Pass pass = Pass::Showing) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* element = dynamic_cast<Element*>(object.Components()[i].get());
        if (element && (pass == Pass::Ahead ? element->Enabled() : element->IsActiveAndEnabled())) visit(*element);
    }
}

void LayOut(const SceneObject& object, Pass pass = Pass::Showing) {
    if (const auto* rect = object.Get<RectTransform>()) rect->Place();
    ForEachElement(
        object, [](Element& element) { element.Layout(); }, pass);
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) LayOut(*child, pass);
    }
}

void LayOutCanvases() {
    for (Canvas* canvas : Canvas::Active()) {
        canvas->FitToScreen();
        LayOut(canvas->Object());
    }
}

Element* FrontmostAt(const SceneObject& object, Vec2 point) {
    Element* own = nullptr;
    bool clipped = false;
    ForEachElement(object, [&](Element& element) {
        if (!element.TakesTouches() && !element.ClipsChildren()) return;
        const bool inside = element.Rectangle().ContainsScreenPoint(point);
        if (inside && element.TakesTouches()) own = &element;
        clipped |= !inside && element.ClipsChildren();
    });
    if (clipped) return nullptr;
    for (const SceneObject* child : object.Children() | std::views::reverse) {
        if (Element* found = child->ActiveSelf() ? FrontmostAt(*child, point) : nullptr) return found;
    }
    return own;
}

Element* FrontmostAt(Vec2 point) {
    for (const Canvas* canvas : Canvas::Active() | std::views::reverse) {
        if (Element* found = FrontmostAt(canvas->Object(), point)) return found;
    }
    return nullptr;
}

Control* ControlOf(const Element* element) {
    return element ? element->Object().GetInParent<Control>() : nullptr;
}
bool IsUsable(const Control& control) {
    return control.IsActiveAndEnabled() && control.interactable;
}

void Grab(Control& control, const Touch& touch, Vec2 point) {
    hold = {&control, touch.fingerId, point};
    control.PointerDown(point);
}

void HandOverToScrollView(const Touch& touch) {
    Control& held = *hold.control;
    auto* view = held.Object().GetInParent<ScrollView>();
    if (!view || view == &held || !IsUsable(*view)) return;
    const Vec2 along = (touch.position - hold.origin) * Vec2(view->horizontal, view->vertical);
    if (glm::length(along) < kScrollThreshold * view->Object().GetInParent<Canvas>()->ScaleFactor()) return;
    held.PointerCancelled();
    Grab(*view, touch, hold.origin);
}

void Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !hold.control) {
        LayOutCanvases();
        Control* control = ControlOf(FrontmostAt(touch.position));
        if (control && IsUsable(*control)) Grab(*control, touch, touch.position);
        return;
    }
    if (!hold.control || touch.fingerId != hold.fingerId) return;

    HandOverToScrollView(touch);
    const Ref<Control> control = hold.control;
    control->PointerMoved(touch.position);
    if (!control || (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)) return;

    // A dialog that came up while the finger was down takes the release too.
    hold = {};
    if (touch.phase == TouchPhase::Ended && ControlOf(FrontmostAt(touch.position)) == control.Get()) {
        control->PointerUp(touch.position);
    } else {
        control->PointerCancelled();
    }
}

// A model is drawn whole, so that its parts hide one another by depth.
bool IsModel(const SceneObject& object) {
    return object.Get<Drawable>() || (!object.GetInChildren<RectTransform>() && object.GetInChildren<Drawable>());
}

Rect Intersection(Rect clip, const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    return Rect::FromCorners(glm::max(clip.Min(), Vec2(corners[0])), glm::min(clip.Max(), Vec2(corners[2])));
}

void DrawTree(SceneObject& object, Batcher& batcher, float canvasScale, Pass pass = Pass::Showing) {
    const Batcher::Look inherited = batcher.look;
    batcher.SetSpace(object.WorldMatrix(), canvasScale);
    ForEachElement(
        object, [&](Element& element) { element.Style(batcher); }, pass);
    ForEachElement(
        object,
        [&](Element& element) {
            element.Draw(batcher);
            if (element.ClipsChildren()) batcher.look.clip = Intersection(batcher.look.clip, element.Rectangle());
        },
        pass);
    if (IsModel(object)) {
        // Models keep nothing to draw ahead.
        if (pass == Pass::Showing) batcher.DrawModels(object);
    } else {
        for (SceneObject* child : object.Children()) {
            if (child->ActiveSelf()) DrawTree(*child, batcher, canvasScale, pass);
        }
    }
    batcher.look = inherited;
}

Batcher& TheBatcher() {
    static Batcher batcher;
    return batcher;
}

// Lays the hidden object out where it would show, and adds what it draws to the batcher, which keeps the pictures.
// False while it has no active canvas to be laid out in.
bool PrepareHidden(const Ref<SceneObject>& object, Batcher& batcher) {
    // Shown or gone, it needs nothing more.
    if (!object || object->ActiveInHierarchy()) return true;
    SceneObject& hidden = *object;
    const Canvas* canvas = hidden.GetInParent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    std::vector<const RectTransform*> above;
    for (const SceneObject* parent = hidden.Parent(); parent; parent = parent->Parent()) {
        if (const auto* rect = parent->Get<RectTransform>()) above.push_back(rect);
    }
    for (const RectTransform* rect : above | std::views::reverse) rect->Place();
    LayOut(hidden, Pass::Ahead);
    DrawTree(hidden, batcher, canvas->ScaleFactor(), Pass::Ahead);
    return true;
}

// Those that are showing, in drawing order.
template <typename T>
std::vector<T*> Showing() {
    LayOutCanvases();
    std::vector<T*> all;
    for (const Canvas* canvas : Canvas::Active()) {
        for (T* element : canvas->Object().GetAllInChildren<T>()) {
            if (element->IsActiveAndEnabled()) all.push_back(element);
        }
    }
    return all;
}

PressPoint PressPointOf(const Control& control) {
    const Vec2 point = control.Rectangle().ScreenCentre();
    if (!control.interactable) return {point, "is disabled"};
    if (!Rect::FromCorners(Vec2(0), Screen::Size()).Contains(point)) return {point, "is off the screen"};
    const Element* front = FrontmostAt(point);
    if (ControlOf(front) == &control) return {point, ""};
    return {point, front ? fmt::format("is covered by {}", front->Object().Name()) : "is out of view"};
}

}  // namespace

void Update() {
    for (Canvas* canvas : Canvas::Active()) canvas->FitToScreen();

    const auto isHolding = [](const Touch& touch) {
        return !touch.fromKeyboard && touch.fingerId == hold.fingerId && touch.phase != TouchPhase::Began;
    };
    if (hold.control && (!IsUsable(*hold.control) || std::ranges::none_of(Input::Touches(), isHolding))) {
        std::exchange(hold, {}).control->PointerCancelled();
    }
    for (const Touch& touch : Input::Touches()) {
        if (!touch.fromKeyboard) Follow(touch);
    }
}

void Draw() {
    LayOutCanvases();
    Batcher& batcher = TheBatcher();
    // All at once, as they are asked for while the game loads, where a longer frame goes unseen.
    if (!ahead.empty()) {
        batcher.Begin(Screen::Size());
        std::erase_if(ahead, [&](const Ref<SceneObject>& hidden) { return PrepareHidden(hidden, batcher); });
        batcher.Preload();
    }
    batcher.Begin(Screen::Size());
    for (const Canvas* canvas : Canvas::Active()) DrawTree(canvas->Object(), batcher, canvas->ScaleFactor());
    batcher.Flush();
}

void DrawAhead(SceneObject& hidden) {
    ahead.emplace_back(&hidden);
}

bool IsOver(Vec2 point) {
    LayOutCanvases();
    return FrontmostAt(point) != nullptr;
}

std::vector<std::string> PressableControls() {
    std::vector<std::string> names;
    for (const Control* control : Showing<Control>()) {
        if (PressPointOf(*control).problem.empty()) names.push_back(control->Object().Name());
    }
    return names;
}

std::vector<VisibleLabel> VisibleLabels() {
    std::vector<VisibleLabel> labels;
    for (const Label* label : Showing<Label>()) labels.push_back({label->Object().Name(), label->Text()});
    return labels;
}

PressPoint FindPressPoint(std::string_view name) {
    const auto isNamed = [&](const Control* control) { return control->Object().Name() == name; };
    const bool exists = std::ranges::any_of(Scenes::FindAll<Control>(Inactive::Include), isNamed);
    PressPoint found{.problem = exists ? "is hidden" : "does not exist"};
    // Several screens have controls of the same name; the one that can be pressed is meant.
    for (const Control* control : Showing<Control>()) {
        if (!isNamed(control)) continue;
        found = PressPointOf(*control);
        if (found.problem.empty()) break;
    }
    return found;
}

}  // namespace tandril::ui::Interface
