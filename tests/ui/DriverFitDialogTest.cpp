// The dialog that fits a driver to its measured impedance: files by the dialogs, the fit
// shown with its curves, Apply into the model, and the errors shown in the dialog.
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <string>

#include "DriverFitDialog.h"
#include "FieldTable.h"
#include "FittedControls.h"
#include "ImpedancePlot.h"
#include "StartedProgram.h"
#include "SyntheticImpedance.h"

namespace {

// A ZMA file of `model` with noise of its own.
QString writeZma(const QString& path, const measure::ImpedanceModel& model, unsigned seed) {
    // Only the seed is changed from the default curve options, so two files written from the same
    // model with different seeds hold different noise and are still fitted as separate
    // measurements.
    measuretest::CurveOptions options;
    options.seed = seed;
    QFile file(path);
    // If the file cannot be opened, nothing is written but the path is still returned, so the
    // failure shows up later when the dialog reads the file.
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(
            measuretest::ZmaText(measuretest::SampledCurve(model, options))));
    return path;
}

// Triggers the menu action and then looks up the dialog by its object name; the result is null if
// no such dialog exists, which is why the callers check it with QVERIFY before using it.
ui::DriverFitDialog* openDialog(const StartedProgram& program) {
    program.trigger("DriverFit1");
    return program.main().findChild<ui::DriverFitDialog*>(QStringLiteral("DriverFitForm"));
}

// Looks up a child by object name and type; a wrong name or a wrong type both give null.
template <typename T> T* child(const QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

// Each slot starts its own StartedProgram, so neither slot sees the files, answers or form state
// of the other.
class DriverFitDialogTest : public QObject {
    Q_OBJECT
private slots:
    void fitOfTwoCurvesIsAppliedToDriverOneThroughTheModel();
    void errorsAreShownInTheDialogAndNothingCanBeApplied();
};

// Uses a free-air curve and a curve with 20 g of added mass from the same synthetic woofer. It
// fits them, checks the plot, and then applies the result to driver 1.
void DriverFitDialogTest::fitOfTwoCurvesIsAppliedToDriverOneThroughTheModel() {
    StartedProgram program;
    const measuretest::SyntheticDriver& d = measuretest::Woofer8;
    const QString free = writeZma(program.home() + "/free.zma", d.freeAir(), 1);
    const QString mass = writeZma(program.home() + "/mass.zma", d.withMass(20), 2);
    // Driver 2's value is kept from before the fit, to show at the end that Apply writes only
    // driver 1's fields.
    const std::string driver2Before = program.state().form.EditRdc2;

    ui::DriverFitDialog* dialog = openDialog(program);
    QVERIFY(dialog && dialog->isVisible());
    // Sd comes from the driver chosen.
    QCOMPARE(child<QLineEdit>(dialog, "EditFitSd")->text(),
             QString::fromStdString(program.state().form.EditSd));

    // Answers are used in order: the free-air button takes `free` and the second button takes
    // `mass`. Exactly two file dialogs must have been shown.
    program.dialogs.answers = {free, mass};
    child<QPushButton>(dialog, "BtnFitFreeAir")->click();
    // Index 1 is the added-mass method, whose amount is a mass in grams; it matches the 20 g the
    // second file was made with.
    child<QComboBox>(dialog, "CBFitSecond")->setCurrentIndex(1); // added mass
    child<QLineEdit>(dialog, "EditFitAmount")->setText(QStringLiteral("20"));
    child<QPushButton>(dialog, "BtnFitSecond")->click();
    QCOMPARE(program.dialogs.shown.size(), 2);
    QVERIFY(program.dialogs.shown[0].request.filter.contains(QStringLiteral("*.zma")));
    QCOMPARE(child<QLineEdit>(dialog, "EditFitFreeAir")->text(), free);
    QCOMPARE(child<QLineEdit>(dialog, "EditFitSecond")->text(), mass);
    // Sd is typed over after the files are chosen. The later check that the form holds "220" shows
    // that Apply takes the typed value rather than the driver's.
    child<QLineEdit>(dialog, "EditFitSd")->setText(QStringLiteral("220"));

    child<QPushButton>(dialog, "BtnFit")->click();
    QCOMPARE(child<QLabel>(dialog, "LabelFitError")->text(), QString());
    // result() is non-null only after a fit that succeeded; the error test expects null after each
    // failure.
    QVERIFY(dialog->result());
    QVERIFY(child<QPlainTextEdit>(dialog, "MemoFit")->toPlainText().contains("Vas = "));
    // Measured solid and fitted dashed, for both curves.
    const auto& curves = child<ui::ImpedancePlot>(dialog, "FitPlot")->curves();
    // Two curves per file, measured then fitted; the fitted curve is evaluated on the same
    // frequencies as the measured one.
    QCOMPARE(curves.size(), size_t(4));
    QVERIFY(!curves[0].dashed && curves[1].dashed && !curves[2].dashed && curves[3].dashed);
    QCOMPARE(curves[1].f, curves[0].f);

    // ProjectSaved is set by hand here, so that when it is found false afterwards, only Apply can
    // have cleared it.
    program.state().ProjectSaved = true;
    auto* apply = child<QPushButton>(dialog, "BtnFitApply");
    QVERIFY(apply->isEnabled());
    apply->click();
    // Processing events lets work queued by the click, such as the input check, finish before the
    // asserts read the state.
    QCoreApplication::processEvents();
    // The model holds the fitted values, the widgets show them, the check has run and the
    // project counts as changed.
    const auto controls = model::FittedControls(*dialog->result(), 1);
    // FittedControls gives eight name/value pairs for driver index 1. Each value is checked twice:
    // in the form state through the field table, and in the edit box the user sees.
    QCOMPARE(controls.size(), size_t(8));
    for (const auto& [name, value] : controls) {
        const model::InputField* field = model::FieldTable::find(name);
        QCOMPARE(field->text(program.state().form), value);
        QCOMPARE(program.edit(name.c_str())->text(), QString::fromStdString(value));
    }
    QCOMPARE(program.state().form.EditSd, std::string("220"));
    // The relative error must stay under 0.5 % for fs and 5 % for Vas. For example, a true fs of
    // 40 Hz allows fitted values between 39.8 and 40.2.
    QVERIFY(std::abs(std::stod(program.state().form.Editfs) / d.fs - 1) < 0.005);
    QVERIFY(std::abs(std::stod(program.state().form.EditVas) / d.Vas - 1) < 0.05);
    QCOMPARE(program.state().form.EditRdc2, driver2Before);
    QVERIFY(program.state().InputsValid);
    QVERIFY(!program.state().ProjectSaved);
    // formEdited false means the widgets and the form state agree after Apply.
    QVERIFY(!program.main().formEdited());
}

// For each case, a good fit is made first and then a failing input is tried. The error must appear
// in the dialog's label, and Apply, the result and the plot must all be cleared.
void DriverFitDialogTest::errorsAreShownInTheDialogAndNothingCanBeApplied() {
    StartedProgram program;
    const measuretest::SyntheticDriver& d = measuretest::SmallFullRange;
    const QString free = writeZma(program.home() + "/free.zma", d.freeAir(), 1);
    const QString again = writeZma(program.home() + "/again.zma", d.freeAir(), 2);
    const QString bad = program.home() + "/bad.zma";
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("10 8 0\n20 9,5x 1\n30 9 2\n");
    file.close();

    ui::DriverFitDialog* dialog = openDialog(program);
    QVERIFY(dialog);
    auto* freeAir = child<QLineEdit>(dialog, "EditFitFreeAir");
    auto* fit = child<QPushButton>(dialog, "BtnFit");
    auto* error = child<QLabel>(dialog, "LabelFitError");
    auto* apply = child<QPushButton>(dialog, "BtnFitApply");
    // The cases, in order: no free-air file, an unreadable file, a zero added mass, the box method
    // without its file, and a second free-air curve whose resonance cannot move down.
    const struct {
        QString freeAir;
        int method;
        QString amount;
        QString second;
        QString message; // the start of the error shown
    } cases[] = {
        {"", 0, "", "", "Choose the free-air impedance"},
        {bad, 0, "", "", "bad.zma, line 2: "},
        {free, 1, "0", again, "Enter the added mass in g"},
        {free, 2, "10", "", "Choose the impedance in the box"},
        {free, 1, "20", again, "again.zma: the resonance did not move down with the added mass"},
    };
    for (const auto& c : cases) {
        // A good fit first, so that each error also takes the last values away.
        freeAir->setText(free);
        // Index 0 asks for the free-air curve only, so the good fit needs no second file.
        child<QComboBox>(dialog, "CBFitSecond")->setCurrentIndex(0);
        fit->click();
        // Apply being enabled here proves there was a result for the following error to take away.
        QVERIFY(apply->isEnabled());

        freeAir->setText(c.freeAir);
        child<QComboBox>(dialog, "CBFitSecond")->setCurrentIndex(c.method);
        child<QLineEdit>(dialog, "EditFitAmount")->setText(c.amount);
        child<QLineEdit>(dialog, "EditFitSecond")->setText(c.second);
        fit->click();
        QVERIFY2(error->text().startsWith(c.message), qPrintable(error->text()));
        QVERIFY(!apply->isEnabled());
        QVERIFY(!dialog->result());
        QVERIFY(child<ui::ImpedancePlot>(dialog, "FitPlot")->curves().empty());
    }
}

#include "DriverFitDialogTest.moc"

// Returns a new test object without a parent.
QObject* makeDriverFitDialogTest() {
    return new DriverFitDialogTest;
}
