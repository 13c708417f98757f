// The window of the project's measurements: show or hide each, remove one, import more.
#include "MeasurementsWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ColourSwatch.h"
#include "MeasurementFile.h"
#include "MeasurementOverlay.h"

namespace ui {

namespace {

// Column indices of the tree. NameColumn also carries the check box and the colour icon.
enum Column { NameColumn, KindColumn, FileColumn };

QString kindText(const model::LoadedMeasurement& loaded, const std::string& path) {
    // The kind comes from the read data when there is any. Otherwise it is inferred from the path,
    // so a missing file can still show a kind.
    const std::optional<measure::MeasurementKind> kind =
        loaded.data ? loaded.data->kind : measure::KindOfPath(path);
    if (!kind)
        return {};
    // With no kind, the text is empty. Any kind other than Response is shown as impedance.
    return *kind == measure::MeasurementKind::Response ? QStringLiteral("Response (FRD)")
                                                       : QStringLiteral("Impedance (ZMA)");
}

} // namespace

MeasurementsWindow::MeasurementsWindow(model::MainWindowState& state, QWidget* parent)
    : QDialog(parent), m_state(state) {
    setObjectName(QStringLiteral("MeasurementsForm"));
    setWindowTitle(QStringLiteral("Measurements"));
    // The window is non-modal, so the main window and the plots stay usable while it is open.
    setModal(false);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("MeasurementList"));
    m_list->setHeaderLabels(
        {QStringLiteral("Measurement"), QStringLiteral("Kind"), QStringLiteral("File")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(NameColumn, 180);
    m_list->setColumnWidth(KindColumn, 110);

    auto* import = new QPushButton(QStringLiteral("&Import…"), this);
    import->setObjectName(QStringLiteral("BtnImport"));
    m_remove = new QPushButton(QStringLiteral("&Remove"), this);
    m_remove->setObjectName(QStringLiteral("BtnRemove"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("BtnClose"));
    // With auto-default off, Enter in the list doesn't press whichever button has focus.
    for (QPushButton* button : {import, m_remove, close})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(import);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(560, 240);

    // The click is only forwarded as a signal. MeasurementActions connects it to the same import
    // as the menu.
    connect(import, &QPushButton::clicked, this, &MeasurementsWindow::importRequested);
    connect(m_remove, &QPushButton::clicked, this, &MeasurementsWindow::removeSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_list, &QTreeWidget::itemChanged, this, &MeasurementsWindow::onItemChanged);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &MeasurementsWindow::updateButtons);
    // The observer holds a QPointer, which becomes null once the window is deleted. A later change
    // of the model then does nothing here.
    QPointer<MeasurementsWindow> window(this);
    m_state.addMeasurementObserver([window] {
        if (window)
            window->showState();
    });
    showState();
}

void MeasurementsWindow::showState() {
    // m_filling stays true for the whole refill and is restored on every return. The itemChanged
    // signals raised by setCheckState and setText are therefore not written back to the model.
    const QScopedValueRollback<bool> filling(m_filling, true);
    // The selected row is noted so the selection can be restored after the update.
    const int selected = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    const std::vector<model::MeasurementEntry>& entries = m_state.form.measurements;
    // The rows are rebuilt only when their number changes. A check box clicked in the list
    // notifies the model, which comes back here while Qt is still inside that item's change:
    // the item must stay alive then, so it is updated in place.
    if (m_list->topLevelItemCount() != static_cast<int>(entries.size())) {
        m_list->clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            auto* item = new QTreeWidgetItem(m_list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        }
    }
    // `loaded` may be shorter than the entries. Rows past its end use `unread`, which has no data
    // and no error, and so show as "(missing)".
    const std::vector<model::LoadedMeasurement>& loaded = m_state.loadedMeasurements();
    const model::LoadedMeasurement unread;
    for (size_t i = 0; i < entries.size(); ++i) {
        const model::MeasurementEntry& entry = entries[i];
        const model::LoadedMeasurement& read = i < loaded.size() ? loaded[i] : unread;
        const QString file =
            QString::fromStdString(entry.resolved.empty() ? entry.path : entry.resolved);
        QString name = QFileInfo(file).fileName();
        // An entry without data is marked "(missing)" when its file is flagged missing or has no
        // error text. Otherwise it is marked "(unreadable)".
        if (!read.data)
            name += read.missing || read.error.empty() ? QStringLiteral("  (missing)")
                                                       : QStringLiteral("  (unreadable)");
        QTreeWidgetItem* item = m_list->topLevelItem(static_cast<int>(i));
        item->setCheckState(NameColumn, entry.shown ? Qt::Checked : Qt::Unchecked);
        // The colour follows the row index, not the entry. After a removal, each later row takes
        // the colour of the index it moves to.
        item->setIcon(NameColumn, ColourSwatch::icon(plot::OverlayColour(static_cast<int>(i))));
        item->setText(NameColumn, name);
        item->setText(KindColumn, kindText(read, file.toStdString()));
        item->setText(FileColumn, QDir::toNativeSeparators(file));
        // For a read file the tooltip shows the stored path; otherwise it shows the reader's error
        // message.
        item->setToolTip(NameColumn, QString::fromStdString(read.data ? entry.path : read.error));
        item->setToolTip(FileColumn, QDir::toNativeSeparators(file));
        // Entries without data are drawn in the disabled text colour.
        const QColor text =
            palette().color(read.data ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        for (int column : {NameColumn, KindColumn, FileColumn})
            item->setForeground(column, text);
    }
    const int rows = m_list->topLevelItemCount();
    // The old row is clamped to the new count. With row 3 selected and one entry removed, leaving
    // 3 rows, row 2 becomes current.
    if (rows > 0 && selected >= 0)
        m_list->setCurrentItem(m_list->topLevelItem(std::min(selected, rows - 1)));
    updateButtons();
}

void MeasurementsWindow::onItemChanged(QTreeWidgetItem* item, int column) {
    // Text changes also raise itemChanged. Only the check box of the name column, outside a
    // refill, is an edit.
    if (m_filling || column != NameColumn)
        return;
    // Rows are in the model's order, so the row index is the entry's index.
    m_state.setMeasurementShown(m_list->indexOfTopLevelItem(item),
                                item->checkState(NameColumn) == Qt::Checked);
}

void MeasurementsWindow::removeSelected() {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // The selection mode is single, so the first selected item is the only one.
    if (!selected.isEmpty())
        m_state.removeMeasurement(m_list->indexOfTopLevelItem(selected.first()));
}

void MeasurementsWindow::updateButtons() {
    // Remove is enabled only while a row is selected. This runs on every selection change and
    // after every refill.
    m_remove->setEnabled(!m_list->selectedItems().isEmpty());
}

} // namespace ui
