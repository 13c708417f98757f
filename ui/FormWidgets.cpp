// Small makers for the controls of the tab pages: named, compact and alike.
#include "FormWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "FieldTable.h"
#include "NumberFormat.h"
#include "RadioGroup.h"

namespace ui::form {

// setFixedWidth fixes both the minimum and the maximum width, so a layout never stretches the box
// unless the caller lifts the maximum afterwards.
QLineEdit* edit(QWidget* parent, const char* name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedWidth(width);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    // Without a name the label stays unnamed, and the form binding never indexes it.
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

QCheckBox* check(QWidget* parent, const char* name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QComboBox* combo(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // The items are empty placeholders, one for each item of the field; a name the table does not
    // know gives an empty list.
    if (const model::InputField* field = model::FieldTable::find(name))
        for (size_t i = 0; i < field->items.size(); ++i)
            box->addItem(QString());
    return box;
}

QGridLayout* grid(QWidget* owner, int margin) {
    auto* layout = new QGridLayout(owner);
    // The vertical margins are 2 less than the horizontal ones: the default 6 gives left 6, top 4,
    // right 6, bottom 4.
    layout->setContentsMargins(margin, margin - 2, margin, margin - 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(3);
    return layout;
}

RadioGroup* radio(QWidget* parent, const char* name) {
    const model::InputField* field = model::FieldTable::find(name);
    // A name the table does not know gives a group with no items.
    auto* group = new RadioGroup(field ? static_cast<int>(field->items.size()) : 0, parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

QString unitOf(const char* name) {
    const model::InputField* field = model::FieldTable::find(name);
    return field ? QString::fromUtf8(field->unit) : QString();
}

void addField(QGridLayout* grid, int row, int column, QLabel* symbol, QLineEdit* edit) {
    // The unit is looked up by the edit's object name, and its label gets the edit's parent.
    const QString unit = unitOf(edit->objectName().toUtf8().constData());
    grid->addWidget(symbol, row, column);
    grid->addWidget(edit, row, column + 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, edit->parentWidget()), row, column + 2);
}

std::optional<double> numberIn(const QLineEdit* box) {
    // For example, " 3,5 " is trimmed and becomes "3.5" before it is read.
    return engine::ReadWholeNumber(
        box->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
}

} // namespace ui::form
