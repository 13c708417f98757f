// Ties the input controls of the main window to the model by the field table's names.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "InputCheck.h"
#include "MainWindowState.h"

class QWidget;

namespace model {
struct InputField;
}

namespace ui {

// Every field of the table is bound to the child widget of its name: an edit on the screen
// goes into the model as it happens, and the widgets show the form again whenever the model
// changes it. The binding also shows what the input check decided (looks, enabled states,
// hints).
class FormBinding : public QObject {
public:
    // Indexes the named child widgets of `root` and binds them to `state`'s form.
    FormBinding(QWidget* root, model::MainWindowState& state);
    // Binds the fields whose widgets are children of `window` too (the options dialog), and
    // shows the form in them.
    void bindWindow(QWidget* window);

    QWidget* widget(const QString& name) const;
    QWidget* widget(const std::string& name) const;
    QWidget* widget(const char* name) const;
    // Control names of the field table that have no widget (an empty list when all are bound).
    std::vector<std::string> unboundNames() const;

    // Hands the text of an open grid cell editor to its cell, and so to the model (a run or
    // a save must see what was typed).
    void commitPendingEdits() const;
    // The form into the widgets; widgets already showing a value are left untouched.
    void show(const model::FormState& state);

    // White for active, button face for inactive edit boxes; the enabled states.
    void showLooks(const model::CheckResult& check) const;
    // Hints as tool tips.
    void showHints(const std::map<std::string, std::string>& hints) const;
    // Tool tips → hints, for every hint name whose widget has a tool tip.
    void readHints(std::map<std::string, std::string>& hints) const;

private:
    void connectWidget(QWidget* widget);
    // Indexes the named children of `root` and connects those of the table's fields.
    void bindChildren(QWidget* root);
    // An edit on the screen: the field of widget `name` at [column, row] takes `value`.
    void forward(const QString& name, int column, int row, const QString& value);
    void setValue(const model::InputField& field, const QString& value) const;

    model::MainWindowState& m_state;
    QHash<QString, QWidget*> m_widgets;
    bool m_showing = false; // the binding itself is changing the widgets
};

} // namespace ui
