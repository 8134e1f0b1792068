/*
 * Implements the buttons, labels, rectangles and textures of the control tree. An update settles
 * the control's own rectangle and then hands one down for the children to be placed in; drawing
 * uses what the last update left. Buttons also animate a scale, which changes the area drawn and
 * clicked but not the rectangle their children are anchored in.
 */
#include "menus/legacy/gui_controls.h"

#include <utility>

#include "engine/scene/time.h"

namespace tandril {
namespace {

// Crossing the 0.15 between the smallest and the full scale takes 0.5 of the units of Time::Delta.
constexpr float kPulseSpeed = 0.3f;
constexpr float kSmallestPulseScale = 0.85f;
// The share of its speed with which a button rebounds from full size.
constexpr float kRebound = 0.5f;

}  // namespace

GUIButtonControl::GUIButtonControl(gui::Style style, std::string text, Rect drawRect, GUIButtonFunction clickFunc,
                                   BVScaleType scaleType, Vec2 anchor)
    : GUIControl(drawRect, scaleType, anchor),
      m_ButtonFunction(std::move(clickFunc)),
      m_ButtonStyle(style),
      m_ButtonText(std::move(text)) {}

void GUIButtonControl::OnUpdate(Rect drawRect, Vec2 anchor) {
    if (!Active()) return;
    if (Pulsing) {
        Pulse();
    } else {
        Bounce();
    }
    AnchorIn(drawRect, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUIButtonControl::Pulse() {
    m_CurrentScale += (PulseUp ? kPulseSpeed : -kPulseSpeed) * Time::Delta();
    if (PulseUp ? m_CurrentScale < 1 : m_CurrentScale > kSmallestPulseScale) return;
    // Clamping to the bound before turning keeps a long frame from leaving the scale outside its
    // range.
    m_CurrentScale = PulseUp ? 1 : kSmallestPulseScale;
    PulseUp = !PulseUp;
}

void GUIButtonControl::Bounce() {
    m_BounceVelocity += ScaleGravity;
    m_CurrentScale += m_BounceVelocity * Time::Delta();
    if (m_CurrentScale < 1) return;
    m_CurrentScale = 1;
    // An impact at velocity 2 rebounds at -1. Once the rebound is weaker than the 0.4 that the
    // next call adds, the scale no longer drops and rests at 1.
    m_BounceVelocity *= -kRebound;
}

void GUIButtonControl::OnDraw(Rect drawRect) {
    if (!Active()) return;
    const Vec2 reach = m_DrawRectangle.Size() * m_CurrentScale / 2.0f;
    scaledRect = Rect::FromCorners(m_DrawRectangle.Center() - reach, m_DrawRectangle.Center() + reach);
    if (scaledRect.Contains(gui::MousePosition())) IsMouseOverLink = true;
    if (gui::Button(scaledRect, m_ButtonText, m_ButtonStyle) && m_ButtonFunction) m_ButtonFunction();
    GUIControl::OnDraw(drawRect);
}

void GUIButtonControl::OnActivated() {
    if (!Animated || !Active() || Pulsing) return;
    m_CurrentScale = 0;
    m_BounceVelocity = ScaleDefaultVelocity;
}

GUILabelControl::GUILabelControl(std::string text, Rect drawRect, gui::Style style, BVScaleType scaleType, Vec2 anchor)
    : GUIControl(drawRect, scaleType, anchor), DrawText(std::move(text)), m_DrawStyle(style) {}

void GUILabelControl::OnUpdate(Rect drawRect, Vec2 anchor) {
    if (!Active()) return;
    // Anchored anew only when the parent's rectangle changes, so a later edit of
    // m_ControlRectangle or Anchor waits for that.
    if (std::exchange(m_PreviousDrawRect, drawRect) != drawRect) AnchorIn(drawRect, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUILabelControl::OnDraw(Rect drawRect) {
    if (!Active() || !OverlapsHorizontally(drawRect)) return;
    gui::Label(m_DrawRectangle, DrawText, m_DrawStyle);
    GUIControl::OnDraw(drawRect);
}

GUIRectangleControl::GUIRectangleControl(Rect drawRect, BVScaleType scaleType) {
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
}

void GUIRectangleControl::OnUpdate(Rect drawRect, Vec2) {
    const Rect& own = m_ControlRectangle;
    // Its own rectangle is added to the parent's: a width of -20 in a parent 640 wide gives 620.
    m_DrawRectangle = {own.x + drawRect.x, own.y + drawRect.y, own.width + drawRect.width,
                       own.height + drawRect.height};
    // Children get the parent's rectangle, not the one just computed.
    GUIControl::OnUpdate(drawRect, Vec2(0));
}

GUITextureControl::GUITextureControl(TexturePtr tex, Rect drawRect, BVScaleType scaleType, Vec2 anchor)
    : GUIControl(drawRect, scaleType, anchor), DrawTexture(std::move(tex)) {}

GUITextureControl::GUITextureControl(SmartTexture2D tex, Rect drawRect, BVScaleType scaleType, Vec2 anchor)
    : GUIControl(drawRect, scaleType, anchor), DrawTex(std::move(tex)) {}

void GUITextureControl::OnUpdate(Rect drawRect, Vec2 anchor) {
    // Runs while inactive too, unlike in the label, so the placement is current when the texture
    // is shown again.
    if (std::exchange(m_PreviousDrawRect, drawRect) != drawRect) AnchorIn(drawRect, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUITextureControl::OnDraw(Rect drawRect) {
    if (!Active()) return;
    // Only the texture itself is skipped when it lies to the side; its children are still drawn,
    // whereas a label skips both.
    if (OverlapsHorizontally(drawRect)) {
        if (Alpha != 1) gui::SetColor(Color::kWhite.WithAlpha(Alpha));
        gui::DrawTexture(m_DrawRectangle, DrawTexture);
        if (DrawTex) gui::DrawTexture(m_DrawRectangle, DrawTex->Texture());
        // The colour outlasts the draw call, so without this later controls would be faded as
        // well.
        if (Alpha != 1) gui::SetColor(Color::kWhite);
    }
    GUIControl::OnDraw(drawRect);
}

}  // namespace tandril
