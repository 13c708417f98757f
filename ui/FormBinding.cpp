// Ties the input controls of the main window to the model by the field table's names.
#include "FormBinding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

#include "FieldTable.h"
#include "RadioGroup.h"
#include "StringGrid.h"

namespace ui {

// The binding is a child of `root`, so Qt deletes it with the window. The constructor indexes and
// connects the widgets first, then registers an observer, so every later change the model makes to
// its form is shown again in the widgets.
FormBinding::FormBinding(QWidget* root, model::MainWindowState& state)
    : QObject(root), m_state(state) {
    bindChildren(root);
    m_state.addFormObserver([this] { show(m_state.form); });
}

void FormBinding::bindWindow(QWidget* window) {
    bindChildren(window);
    show(m_state.form);
}

void FormBinding::bindChildren(QWidget* root) {
    // Widgets indexed before this call are remembered in `known`, so a second call (bindWindow for
    // the options dialog) connects only the new ones and no widget gets its signal connected
    // twice.
    QSet<QWidget*> known;
    for (QWidget* w : std::as_const(m_widgets))
        known.insert(w);
    // Only named children are indexed, and a name already in the index keeps its first widget; a
    // later widget of the same name is never bound.
    for (QWidget* child : root->findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !m_widgets.contains(child->objectName()))
            m_widgets.insert(child->objectName(), child);
    // Several fields can share one widget (the cells of a grid, the items of a list); `bound`
    // makes sure such a widget is connected once, and its single handler tells the cells apart by
    // their column and row.
    QSet<QWidget*> bound;
    for (const model::InputField& field : model::FieldTable::all())
        if (QWidget* w = widget(field.widget); w && !known.contains(w) && !bound.contains(w)) {
            bound.insert(w);
            connectWidget(w);
        }
}

void FormBinding::connectWidget(QWidget* w) {
    const QString name = w->objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, name](const QString& text) { forward(name, -1, -1, text); });
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            // Check boxes, like list items, hand "1" or "0" to the model.
            forward(name, -1, -1, on ? QStringLiteral("1") : QStringLiteral("0"));
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A combo box or radio group hands its item index as text, e.g. its third item as "2".
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, name](int index) { forward(name, -1, -1, QString::number(index)); });
    } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
        connect(group, &RadioGroup::itemIndexChanged, this,
                [this, name](int index) { forward(name, -1, -1, QString::number(index)); });
    } else if (auto* grid = qobject_cast<StringGrid*>(w)) {
        // QTableWidget counts (row, column); the grid's cells are [column, row].
        connect(grid, &QTableWidget::cellChanged, this, [this, name, grid](int row, int column) {
            forward(name, column, row, grid->cell(column, row));
        });
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        connect(list, &QListWidget::itemChanged, this, [this, name, list](QListWidgetItem* item) {
            // The list item's row is passed as the column, so item 2 of list X becomes control
            // "X[2]".
            forward(name, list->row(item), -1,
                    item->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
        });
    }
}

void FormBinding::forward(const QString& name, int column, int row, const QString& value) {
    // While show() fills the widgets, their change signals fire too; dropping them here keeps the
    // model from getting its own values back as edits.
    if (m_showing)
        return;
    QString control = name;
    // The control name has the form the field table uses: "Grid[3,1]" for column 3, row 1 of a
    // grid, "List[2]" for a list item, and the bare widget name otherwise.
    if (column >= 0 && row >= 0)
        control += QStringLiteral("[%1,%2]").arg(column).arg(row);
    else if (column >= 0)
        control += QStringLiteral("[%1]").arg(column);
    // Cells that are no field (the grids' labels) are not part of the form.
    m_state.edit(control.toStdString(), value.toStdString());
}

QWidget* FormBinding::widget(const QString& name) const {
    return m_widgets.value(name, nullptr);
}

QWidget* FormBinding::widget(const std::string& name) const {
    return widget(QString::fromStdString(name));
}

QWidget* FormBinding::widget(const char* name) const {
    return widget(QString::fromUtf8(name));
}

std::vector<std::string> FormBinding::unboundNames() const {
    std::vector<std::string> missing;
    for (const model::InputField& field : model::FieldTable::all()) {
        QWidget* w = widget(field.widget);
        bool bound = w != nullptr;
        // A grid or list counts as bound only when the field's cell or item exists in it; a field
        // at column 5 of a list with 4 items is reported as missing.
        if (auto* grid = qobject_cast<StringGrid*>(w))
            bound = field.column < grid->columnCount() && field.row < grid->rowCount();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            bound = field.column < list->count();
        if (!bound)
            missing.push_back(field.name);
    }
    return missing;
}

void FormBinding::setValue(const model::InputField& field, const QString& value) const {
    QWidget* w = widget(field.widget);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Setting the same text again is skipped, so the cursor of a box being typed into does not
        // jump and no textChanged is sent.
        if (edit->text() != value) {
            edit->setText(value);
            // A text longer than its box shows its beginning, unless it is being edited.
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        // Any text other than "1" unchecks the box.
        box->setChecked(value == QLatin1String("1"));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The text is read as a number; text that is no number gives index 0.
        combo->setCurrentIndex(value.toInt());
    } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
        group->setItemIndex(value.toInt());
    } else if (auto* grid = qobject_cast<StringGrid*>(w)) {
        grid->setCell(field.column, field.row, value);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        // An item index beyond the list is ignored, and the item states stay as they are.
        if (QListWidgetItem* item = list->item(field.column))
            item->setCheckState(value == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
    }
}

void FormBinding::commitPendingEdits() const {
    // Many fields share one grid; the set makes sure each grid is committed only once.
    QSet<StringGrid*> committed;
    for (const model::InputField& field : model::FieldTable::all())
        if (auto* grid = qobject_cast<StringGrid*>(widget(field.widget));
            grid && !committed.contains(grid)) {
            committed.insert(grid);
            grid->commitPendingEdit();
        }
}

void FormBinding::show(const model::FormState& state) {
    {
        // The rollback puts m_showing back to its former value when the block ends, so edits on
        // the screen are forwarded again once the form is shown.
        const QScopedValueRollback<bool> showing(m_showing, true);
        for (const model::InputField& field : model::FieldTable::all())
            setValue(field, QString::fromStdString(field.valueText(state)));
    }
    // A widget that cannot show a value (an item index beyond its list) keeps what it shows;
    // the model takes that over, as an edit would.
    for (const model::InputField& field : model::FieldTable::all()) {
        QWidget* w = widget(field.widget);
        int shown = 0;
        if (auto* combo = qobject_cast<QComboBox*>(w))
            shown = combo->currentIndex();
        else if (auto* group = qobject_cast<RadioGroup*>(w))
            shown = group->itemIndex();
        else
            continue;
        // Only choice fields are compared. When the widget shows another index than the form
        // holds, the index the widget shows is written into m_state.form, not into the `state`
        // passed in.
        if (field.isChoice() && field.itemOf(m_state.form) != shown)
            field.setItem(m_state.form, shown);
    }
}

void FormBinding::showLooks(const model::CheckResult& check) const {
    const QPalette standard = QApplication::palette();
    // `active` picks the Base colour of the application palette for an active box and its Button
    // colour for an inactive one; the widget's own palette is copied, so its other roles stay as
    // they were.
    for (const auto& [name, active] : check.active) {
        QWidget* w = widget(name);
        if (!w)
            continue;
        QPalette look = w->palette();
        look.setColor(QPalette::Base, standard.color(active ? QPalette::Base : QPalette::Button));
        w->setPalette(look);
    }
    // In both maps, names that have no widget are skipped.
    for (const auto& [name, enabled] : check.enabled)
        if (QWidget* w = widget(name))
            w->setEnabled(enabled);
}

void FormBinding::showHints(const std::map<std::string, std::string>& hints) const {
    for (const auto& [name, hint] : hints)
        if (QWidget* w = widget(name))
            w->setToolTip(QString::fromStdString(hint));
}

void FormBinding::readHints(std::map<std::string, std::string>& hints) const {
    for (auto& [name, hint] : hints)
        if (QWidget* w = widget(name); w && !w->toolTip().isEmpty())
            hint = w->toolTip().toStdString();
}

} // namespace ui
