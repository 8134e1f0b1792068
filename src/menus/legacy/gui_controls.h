#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/immediate/gui.h"
#include "menus/legacy/gui_control.h"
#include "track/world/smart_assets.h"

namespace tandril {

using GUIButtonFunction = std::function<void()>;

// A button that bounces in when it is activated, or pulses for attention. Its parent control owns it.
class GUIButtonControl : public GUIControl {
public:
    GUIButtonControl(gui::Style style, std::string text, Rect drawRect, GUIButtonFunction clickFunc,
                     BVScaleType scaleType, Vec2 anchor = Vec2(0));

    using GUIControl::OnUpdate;
    void OnUpdate(Rect drawRect, Vec2 anchor) override;
    void OnDraw(Rect drawRect) override;
    void OnActivated() override;

    GUIButtonFunction m_ButtonFunction;
    gui::Style m_ButtonStyle;
    std::string m_ButtonText;
    bool Animated = true;
    float m_CurrentScale = 1;
    float m_BounceVelocity = ScaleDefaultVelocity;
    Rect scaledRect;
    bool Pulsing = false, PulseUp = false;

private:
    void Pulse();
    void Bounce();
};

// A text, drawn while it is in sight from side to side. Its parent control owns it.
class GUILabelControl : public GUIControl {
public:
    GUILabelControl(std::string text, Rect drawRect, gui::Style style, BVScaleType scaleType, Vec2 anchor = Vec2(0));

    using GUIControl::OnUpdate;
    void OnUpdate(Rect drawRect, Vec2 anchor) override;
    void OnDraw(Rect drawRect) override;

    std::string DrawText;
    gui::Style m_DrawStyle;

private:
    Rect m_PreviousDrawRect;
};

// Groups controls and has no look of its own. Its parent control owns it.
class GUIRectangleControl : public GUIControl {
public:
    GUIRectangleControl(Rect drawRect, BVScaleType scaleType);

    using GUIControl::OnUpdate;
    void OnUpdate(Rect drawRect, Vec2 anchor) override;

    TexturePtr m_DrawTexture;
};

// A picture, given outright or loaded when it is first drawn. Its parent control owns it.
class GUITextureControl : public GUIControl {
public:
    GUITextureControl(TexturePtr tex, Rect drawRect, BVScaleType scaleType, Vec2 anchor = Vec2(0));
    GUITextureControl(SmartTexture2D tex, Rect drawRect, BVScaleType scaleType, Vec2 anchor = Vec2(0));

    using GUIControl::OnUpdate;
    void OnUpdate(Rect drawRect, Vec2 anchor) override;
    void OnDraw(Rect drawRect) override;

    TexturePtr DrawTexture;
    std::optional<SmartTexture2D> DrawTex;
    float Alpha = 1;

private:
    Rect m_PreviousDrawRect;
};

}  // namespace tandril
