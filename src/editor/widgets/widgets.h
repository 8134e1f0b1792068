#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/immediate/gui.h"
#include "engine/scene/event.h"
#include "track/level/enum_names.h"

namespace tandril {

inline constexpr float kNumberFieldWidth = 46;

/// A labelled number field. What is typed takes effect when the field loses the keyboard, if it is a number.
class REGUIFloatWidget {
public:
    explicit REGUIFloatWidget(std::string_view name, float defaultValue = 0, float fieldWidth = kNumberFieldWidth);

    float OnDraw();
    /// Truncates toward zero, and shows the number that it had to make of the text.
    int OnDrawWhole(int low, int high);
    void SetValue(float value);
    float GetValue() const { return m_Value; }
    void ParseTextValue(std::string text);

private:
    std::string m_TextString;
    std::string m_PreviousTextString;
    std::string m_Name;  // with its colon
    float m_Value = 0;
    float fieldWidth_;
};

/// Three number fields in a row.
class REGUIVector3Widget {
public:
    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position);
    void UpdateStrings();
    void OnDraw();
    void SendOnPositionChanged(Vec3 position) const { OnPositionChanged.Raise(position); }

    Event<Vec3> OnPositionChanged;

private:
    static constexpr float kAxisWidth = 60;

    REGUIFloatWidget m_XWidget{"X", 0, kAxisWidth}, m_YWidget{"Y", 0, kAxisWidth}, m_ZWidget{"Z", 0, kAxisWidth};
    Vec3 m_Position{0};
};

namespace EditorGUIWidget {

/// A label, and a field for a number at the end of its row. True while the field has the keyboard.
bool NumberRow(std::string_view label, std::string& text, float fieldWidth = kNumberFieldWidth);
/// The number just typed, or else `defaultVal`.
float FloatArea(std::string_view title, std::string& textBoxText, float defaultVal);

}  // namespace EditorGUIWidget

/// A drop-down: a button that shows the chosen item and, once pressed, the whole list in its place.
class GUIPopup {
public:
    int List(std::span<const std::string_view> items, const gui::Style& listStyle = {});
    /// The same at the end of a labelled row.
    int Row(std::string_view label, std::span<const std::string_view> items);
    template <typename Enum>
    Enum Row(std::string_view label) {
        return static_cast<Enum>(Row(label, NamesOf<Enum>()));
    }

    int GetSelectedItemIndex() const { return selectedItemIndex; }
    void SetSelectedItemIndex(auto index) { selectedItemIndex = static_cast<int>(index); }

private:
    int selectedItemIndex = 0;
    bool isVisible = false;
};

}  // namespace tandril
