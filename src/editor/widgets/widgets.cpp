/*
 * Draws the number fields and drop-downs of the editor. A float widget keeps a text and a value
 * side by side: the text follows the typing, and the value catches up once the field has lost the
 * keyboard. The vector widget combines three of them and raises its event when drawing changes an
 * axis.
 */
#include "editor/widgets/widgets.h"

#include "editor/utility.h"
#include "engine/storage/culture.h"

namespace tandril {

REGUIFloatWidget::REGUIFloatWidget(std::string_view name, float defaultValue, float fieldWidth)
    : m_Name(std::string(name) + ':'), fieldWidth_(fieldWidth) {
    SetValue(defaultValue);
}

float REGUIFloatWidget::OnDraw() {
    const bool typing = EditorGUIWidget::NumberRow(m_Name, m_TextString, fieldWidth_);
    // SetValue leaves m_PreviousTextString alone, so text that it wrote is parsed once here as
    // well.
    if (!typing && m_PreviousTextString != m_TextString) ParseTextValue(m_TextString);
    return m_Value;
}

int REGUIFloatWidget::OnDrawWhole(int low, int high) {
    const float before = m_Value;
    // A number that came from a document stays as it is until the designer types another.
    if (OnDraw() != before) SetValue(std::trunc(Clamp<float>(m_Value, low, high)));
    // Keeps the cast within the range of int.
    return static_cast<int>(Clamp(m_Value, -1e9f, 1e9f));
}

void REGUIFloatWidget::SetValue(float value) {
    m_Value = value;
    m_TextString = Culture::Text(value);
}

void REGUIFloatWidget::ParseTextValue(std::string text) {
    // Text that is no number keeps the old value. It is still remembered as parsed, so it is not
    // tried again in every pass.
    m_Value = Culture::ParseFloat(text).value_or(m_Value);
    m_PreviousTextString = m_TextString = std::move(text);
}

void REGUIVector3Widget::SetPosition(Vec3 position) {
    // Lets a caller pass the current position in every pass without overwriting what is being
    // typed.
    if (NearlyEqual(position, m_Position)) return;
    m_Position = position;
    UpdateStrings();
}

void REGUIVector3Widget::UpdateStrings() {
    m_XWidget.SetValue(m_Position.x);
    m_YWidget.SetValue(m_Position.y);
    m_ZWidget.SetValue(m_Position.z);
}

void REGUIVector3Widget::OnDraw() {
    const gui::Row row(3);
    for (int axis = 0; REGUIFloatWidget * widget : {&m_XWidget, &m_YWidget, &m_ZWidget}) {
        const float value = widget->OnDraw();
        // The axis is stored before the event goes out, so listeners get the whole new position.
        if (std::exchange(m_Position[axis++], value) != value) SendOnPositionChanged(m_Position);
    }
}

bool EditorGUIWidget::NumberRow(std::string_view label, std::string& text, float fieldWidth) {
    const gui::Row row;
    REUtility::Label(label);
    gui::SpaceUntilLast(fieldWidth);
    return gui::TextField(label, text, fieldWidth);
}

float EditorGUIWidget::FloatArea(std::string_view title, std::string& textBoxText, float defaultVal) {
    const std::string before = textBoxText;
    NumberRow(std::string(title) + ':', textBoxText);
    // A typed number is returned in the pass in which the text changed; the next pass gives
    // defaultVal again.
    return textBoxText == before ? defaultVal : Culture::ParseFloat(textBoxText).value_or(defaultVal);
}

int GUIPopup::List(std::span<const std::string_view> items, const gui::Style& listStyle) {
    if (isVisible) {
        isVisible = !gui::SelectionGrid(selectedItemIndex, items, listStyle) && !gui::MouseReleasedOnNothing();
    } else {
        // Reads the chosen item, so the list must not be empty and the index must lie within it.
        isVisible = gui::Button(items[selectedItemIndex], listStyle);
    }
    return selectedItemIndex;
}

int GUIPopup::Row(std::string_view label, std::span<const std::string_view> items) {
    const gui::Row row;
    REUtility::Label(label);
    constexpr float kListWidth = 174;
    gui::SpaceUntilLast(kListWidth);
    return List(items);
}

}  // namespace tandril
