// The dialog "Fit driver from impedance": a driver's parameters fitted to its measured
// impedance, shown with the curves and applied to driver 1 or 2.
#pragma once

#include <QDialog>
#include <optional>

#include "DriverFit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {

class FileDialogs;
class ImpedancePlot;
class MainWindow;

// The free-air ZMA file, optionally a second one (with an added mass in g, or in a closed box
// of a volume in l), the cone area (from the chosen driver's data sheet) and the driver.
// Fit shows the values, or why there are none, and draws the measured |Z| solid and the
// fitted one dashed. Apply puts the values into the chosen driver through the model, as
// typing them would, and runs the input check, so that the check and the project follow.
class DriverFitDialog : public QDialog {
    Q_OBJECT
public:
    DriverFitDialog(MainWindow& main, FileDialogs& dialogs);

    // The cone area of the chosen driver into the Sd box.
    void prefillSd();
    // Reads the files and numbers and fits; false, with the reason shown, when that failed.
    bool fit();
    // The values of the last fit into the chosen driver.
    void apply();
    // The last fit, when it succeeded.
    const std::optional<measure::DriverFitResult>& result() const { return m_result; }

private:
    void choose(QLineEdit* target, const QString& title);
    void showMethod();
    void showResult();
    void showError(const QString& text);
    int driver() const;

    MainWindow& m_main;
    FileDialogs& m_dialogs;
    std::optional<measure::DriverFitResult> m_result;
    measure::DriverFitRequest m_request; // the curves of the last fit

    QLineEdit* m_freeAir;
    QComboBox* m_method;
    QLabel* m_amountLabel;
    QLineEdit* m_amount;
    QLabel* m_amountUnit;
    QLineEdit* m_second;
    QPushButton* m_chooseSecond;
    QLineEdit* m_sd;
    QComboBox* m_driver;
    QPushButton* m_apply;
    QLabel* m_error;
    QPlainTextEdit* m_values;
    ImpedancePlot* m_plot;
};

} // namespace ui
