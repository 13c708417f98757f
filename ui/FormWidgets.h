// Small makers for the controls of the tab pages: named, compact and alike.
#pragma once

#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace ui {
class RadioGroup;
}

namespace ui::form {

// Edit boxes of numbers are this wide; symbol labels and units sit beside them.
inline constexpr int NumberWidth = 58;

QLineEdit* edit(QWidget* parent, const char* name, int width = NumberWidth);
QLabel* label(QWidget* parent, const char* name, const QString& text = {});
QCheckBox* check(QWidget* parent, const char* name);
// The drop-down list of a field: as many items as the field table lists (their texts come
// with the English texts).
QComboBox* combo(QWidget* parent, const char* name);
// A grid with the spacing used on all pages.
QGridLayout* grid(QWidget* owner, int margin = 6);
// The radio group of a field, with as many items as the field table lists.
RadioGroup* radio(QWidget* parent, const char* name);
// The unit the field table gives control `name` ("" for none).
QString unitOf(const char* name);
// "symbol [edit] unit" in row `row`, columns `column` … `column` + 2, with the unit of the
// edit's field (no unit label when the value has no unit).
void addField(QGridLayout* grid, int row, int column, QLabel* symbol, QLineEdit* edit);
// The number a dialog's box holds (blanks around it allowed, a comma counting as the point);
// none for any other text.
std::optional<double> numberIn(const QLineEdit* box);

} // namespace ui::form
