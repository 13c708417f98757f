// The dialog "Building plans": the horn wall of the current project drawn for a chosen
// section, with its cut list, and the plan's files written into a folder.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "HornPlan.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {

class FileDialogs;
class MainWindow;
class MessageBoxes;
class PlanPreview;

// Section (rectangular, square, round), width [mm] (rectangular only; the mouth width by
// default), board thickness [mm] and paper; a preview of the drawing, the length, the wall's
// arc length and the cut list follow every change. The horn comes from the model: the form
// through the input check, as a run reads it. "Write files…" asks for a folder and writes
// horn.svg, horn.pdf, horn.dxf and cutlist.csv there.
class BuildingPlansDialog : public QDialog {
    Q_OBJECT
public:
    BuildingPlansDialog(MainWindow& main, MessageBoxes& boxes, FileDialogs& dialogs);

    // Takes the horn from the model again and the width box back to the mouth width.
    void takeFromModel();
    // The plan of the values in the boxes; false, with the reason shown in the dialog, when
    // the values or the project are refused.
    bool updatePlan();
    // Asks for a folder and writes the files there; the reason of a refusal or a failure is
    // shown in a message. True when the files were written.
    bool writeFiles();

    const std::optional<plans::HornPlan>& plan() const { return m_plan; }

private:
    // The request of the boxes, or the message that refuses them.
    std::optional<plans::PlanRequest> request(QString& refusal) const;
    void showPlan();
    void clearPlan(const QString& reason);

    MainWindow& m_main;
    MessageBoxes& m_boxes;
    FileDialogs& m_dialogs;

    // The horn of the model: its real area [m² at x in m] and length [m], or why there is none.
    std::function<double(double)> m_area;
    double m_lengthM = 0;
    QString m_projectRefusal;
    std::optional<plans::HornPlan> m_plan;
    QString m_refusal; // why there is no plan, "" while there is one

    QComboBox* m_section;
    QLineEdit* m_width;
    QLineEdit* m_board;
    QComboBox* m_paper;
    PlanPreview* m_preview;
    QLabel* m_error;
    QLabel* m_sizes;
    QTableWidget* m_cutList;
    QPushButton* m_write;
};

} // namespace ui
