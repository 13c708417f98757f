// The window of the project's measurements: show or hide each, remove one, import more.
#pragma once

#include <QDialog>

#include "MainWindowState.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

// One row per entry of the model's list, in its order: a check box that shows or hides the
// measurement in the plot windows, its colour, name (marked when the file is missing or
// unreadable), kind and file. "Remove" takes the selected entry out of the project. The
// window keeps nothing of its own: it shows the model whenever the list changes and forwards
// every edit to it.
class MeasurementsWindow : public QDialog {
    Q_OBJECT
public:
    MeasurementsWindow(model::MainWindowState& state, QWidget* parent);

    QTreeWidget* list() const { return m_list; }
    QPushButton* removeButton() const { return m_remove; }

signals:
    // The "Import…" button: the import of the File menu.
    void importRequested();

private:
    void showState();
    void onItemChanged(QTreeWidgetItem* item, int column);
    void removeSelected();
    void updateButtons();

    model::MainWindowState& m_state;
    QTreeWidget* m_list;
    QPushButton* m_remove;
    bool m_filling = false; // the rows are being refilled: no edit to forward
};

} // namespace ui
