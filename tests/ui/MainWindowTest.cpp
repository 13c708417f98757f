// The input check on screen, Start and F9, the report, closing and the colour-slot option.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "ColourSwatch.h"
#include "CurveGeometry.h"
#include "IniFile.h"
#include "OptionsDialog.h"
#include "ParamForm.h"
#include "PlotWindow.h"
#include "RadioGroup.h"
#include "SketchWindow.h"
#include "StartedProgram.h"
#include "StringGrid.h"

namespace {

bool looksActive(QWidget* box) {
    return box->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Base);
}

bool looksInactive(QWidget* box) {
    return box->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
}

// Answers the next modal dialog once it is up: sets the option and presses a button.
void answerOptionsDialog(bool colourChange, const char* button) {
    QTimer::singleShot(0, [colourChange, button] {
        auto* dialog = qobject_cast<ui::OptionsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QCheckBox*>("CBFarbeWechseln")->setChecked(colourChange);
        dialog->findChild<QPushButton*>(button)->click();
    });
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void tabGoesDownTheColumnOfDriverOne();
    void commaInHornLengthBecomesPoint();
    void lettersInQesGiveMessageAndFocusBack();
    void positionBeyondHornLengthMakesStartCheckAgain();
    void clicksSwitchTheLooksOfDependentBoxes_data();
    void clicksSwitchTheLooksOfDependentBoxes();
    void crossoverCellIsCheckedWhenLeavingTheGrid();
    void f9RunsWritesTablesAndFillsReport();
    void deleteAllPlotsEmptiesTheSlots();
    void f9ChecksAnEditStillInProgressBeforeRunning();
    void runShowsNoticesAndCorrectsMouthHeight();
    void closeAsksToSaveOnlyAfterAnEdit();
    void cancelKeepsWindowOpenAndYesSaves();
    void cancelBeforeAnyRunLeavesRefreshDisabled();
    void colourSlotStaysWhenOptionIsOff();
    void menuKeyLeavesNoControl();
    void rearLoadedHornChangesHintsAndLooks();
    void leavingAControlChecksOnlyTheWatchedOnes_data();
    void leavingAControlChecksOnlyTheWatchedOnes();
    void clickingAControlChecksOnlyTheWatchedOnes_data();
    void clickingAControlChecksOnlyTheWatchedOnes();
    void everyEditReachesTheModelAndTheModelReachesTheWidgets();
    void f9StartsARunFromEveryWindow();
    void refreshRedrawsTheSketchOfTheLastRun();
    void aFailedRunLeavesTheEarlierResultsAsTheyWere();
    void infoFieldsShowTheirTextsWhole();
};

void MainWindowTest::tabGoesDownTheColumnOfDriverOne() {
    StartedProgram program;
    QVERIFY(program.active());
    program.type("EditXmax", "2");
    program.leave();
    QCOMPARE(QApplication::focusWidget(), program.edit("EditStk"));
    // Driver 2's column, from its open button down.
    program.leave();
    QCOMPARE(QApplication::focusWidget(), program.main().binding().widget("BtnTreiber2Oeffnen"));
    program.leave();
    QCOMPARE(QApplication::focusWidget(), program.edit("EditLSInfo2"));
}

void MainWindowTest::commaInHornLengthBecomesPoint() {
    StartedProgram program;
    QVERIFY(program.active());
    program.type("Editl1", "0,5");
    program.leave();
    QCOMPARE(program.edit("Editl1")->text(), QStringLiteral("0.5"));
    QCOMPARE(QString::fromStdString(program.state().form.Editl1), QStringLiteral("0.5"));
    QVERIFY(program.boxes.shown.isEmpty());
    QVERIFY(!program.state().ProjectSaved);
}

void MainWindowTest::lettersInQesGiveMessageAndFocusBack() {
    StartedProgram program;
    QVERIFY(program.active());
    program.type("EditQes", "abc");
    program.leave();
    QCOMPARE(program.edit("EditQes")->text(), QStringLiteral("0"));
    QCOMPARE(program.boxes.shown.size(), 1);
    QCOMPARE(program.boxes.shown[0].caption, QString());
    QCOMPARE(
        program.boxes.shown[0].text,
        QStringLiteral("Input Electrical Q-factor not allowed! Enter a value from 0.01 to 100."));
    QCOMPARE(QApplication::focusWidget(), program.edit("EditQes"));
    // Letters in a damping value become 0 without a word.
    program.boxes.clear();
    program.type("EditBeta1", "abc");
    program.leave();
    QCOMPARE(program.edit("EditBeta1")->text(), QStringLiteral("0"));
}

void MainWindowTest::positionBeyondHornLengthMakesStartCheckAgain() {
    StartedProgram program;
    QVERIFY(program.active());
    const QString message = QStringLiteral(
        "Input Position driver1 not allowed! Enter a position from 0 to the horn length, 1.2 m.");
    program.type("EditxT1", "-5");
    program.leave();
    QCOMPARE(program.edit("EditxT1")->text(), QStringLiteral("5"));
    QCOMPARE(program.boxes.texts(), QStringList{message});
    QVERIFY(!program.state().InputsValid);

    program.boxes.clear();
    program.control<QPushButton>("ButtonStart")->click();
    QCOMPARE(program.boxes.texts(), QStringList{message});
    QVERIFY(!QFile::exists(program.dataFolder() + "/data.txt"));
    QCOMPARE(program.control<QProgressBar>("ProgressBar1")->value(), 0);
    QCOMPARE(program.state().ColourSlot, 0);
}

void MainWindowTest::clicksSwitchTheLooksOfDependentBoxes_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("dependent");
    QTest::addColumn<bool>("active");
    QTest::newRow("driver 2 from list") << "RGTreiber2" << 2 << "EditRdc2" << true;
    QTest::newRow("driver 2 as driver 1") << "RGTreiber2" << 1 << "EditRdc2" << false;
    QTest::newRow("driver 2 at all") << "RGTreiber2" << 1 << "EditxT2" << true;
    QTest::newRow("absorber chamber") << "CBAK" << -1 << "EditVAK" << true;
    QTest::newRow("extra tunnel") << "CBET" << -1 << "EditAET" << true;
}

void MainWindowTest::clicksSwitchTheLooksOfDependentBoxes() {
    QFETCH(QString, clicked);
    QFETCH(int, item);
    QFETCH(QString, dependent);
    QFETCH(bool, active);
    StartedProgram program;
    QVERIFY(program.active());
    QWidget* box = program.main().binding().widget(dependent);
    QVERIFY(looksInactive(box));
    QWidget* control = program.main().binding().widget(clicked);
    if (auto* group = qobject_cast<ui::RadioGroup*>(control))
        // On the round mark, where a user clicks.
        QTest::mouseClick(group->itemButton(item), Qt::LeftButton, {},
                          QPoint(8, group->itemButton(item)->height() / 2));
    else
        qobject_cast<QCheckBox*>(control)->click();
    QCoreApplication::processEvents();
    QCOMPARE(looksActive(box), active);
    QCOMPARE(looksInactive(box), !active);
    QVERIFY(!program.state().ProjectSaved);
}

void MainWindowTest::crossoverCellIsCheckedWhenLeavingTheGrid() {
    StartedProgram program;
    QVERIFY(program.active());
    auto* grid = program.control<ui::StringGrid>("FWGrid");
    auto* pages = program.main().findChild<QTabWidget*>("DE");
    pages->setCurrentWidget(program.main().binding().widget("FWTab"));
    grid->focusCell(2, 2); // C of position 2
    for (const QChar c : QStringLiteral("4,7"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    program.control<QCheckBox>("CBohneFW")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(grid->cell(2, 2), QStringLiteral("4.7"));
    // 1/C for 4.7 µF; relative tolerance for the one division.
    const double invC = program.state().lastCheck.elements.ElementInvC[2];
    QVERIFY(std::abs(invC * 4.7e-6 - 1) < 1e-12);
    QVERIFY(program.boxes.shown.isEmpty());
}

void MainWindowTest::f9RunsWritesTablesAndFillsReport() {
    StartedProgram program;
    QVERIFY(program.active());
    auto* progress = program.control<QProgressBar>("ProgressBar1");
    auto* start = program.control<QPushButton>("ButtonStart");
    QList<int> positions;
    bool startDisabledDuringRun = true;
    QObject::connect(progress, &QProgressBar::valueChanged, [&](int value) {
        positions << value;
        startDisabledDuringRun = startDisabledDuringRun && !start->isEnabled();
    });
    program.type("Editl1", "1,2");
    program.pressF9();

    QVERIFY(program.boxes.shown.isEmpty());
    QCOMPARE(program.edit("Editl1")->text(), QStringLiteral("1.2"));
    // Default project: FmaxEff = 10·c/L = 10 · 339.56 m/s / 1.2 m ≈ 2829.7 Hz. The grid
    // f_i = 10 Hz · 2000^(i/99) first exceeds it at i = 74, so 75 points are written after
    // the two header lines.
    QCOMPARE(countLines(program.dataFolder() + "/data.txt"), 2 + 75);
    // Contour list: header and ContourPoints = 51 lines.
    QCOMPARE(countLines(program.dataFolder() + "/contour.txt"), 1 + 51);
    // The empty list of the start-up is kept as the backup.
    QVERIFY(QFile::exists(program.dataFolder() + "/contour.bak"));

    // 10 at the start, 10 + 80·i/100 for the 75 points (up to 69), then 100 and 0 around
    // the drawing.
    QVERIFY(positions.size() > 3);
    QCOMPARE(positions.first(), 10);
    QCOMPARE(positions.mid(positions.size() - 3), (QList<int>{69, 100, 0}));
    for (int i = 1; i + 2 < positions.size(); ++i)
        QVERIFY(positions[i] >= positions[i - 1] && positions[i] <= 90);
    QVERIFY(startDisabledDuringRun);
    QVERIFY(start->isEnabled());

    const ui::ParamForm* misc = program.windows().param;
    const QStringList memo1 = misc->memo1()->toPlainText().split('\n');
    QCOMPARE(memo1.size(), 6);
    QCOMPARE(memo1[0], QStringLiteral("Cms = 1.058 mm/N"));
    QVERIFY(misc->memo2()->toPlainText().contains("VHorn = "));
    QCOMPARE(misc->height(), 14 * 6 + 15);

    QVERIFY(program.control<QAbstractButton>("BtnClear")->isEnabled());
    QVERIFY(program.control<QAbstractButton>("BtnRefresh")->isEnabled());
    QCOMPARE(program.state().ColourSlot, 1);
    QVERIFY(program.control<ui::ColourSwatch>("Evo1Image")->isSelected());
    QVERIFY(!program.control<ui::ColourSwatch>("Evo0Image")->isSelected());
    QVERIFY(program.state().slotFilled(0));

    // A second run keeps the first run's tables as backups.
    program.pressF9();
    QCOMPARE(countLines(program.dataFolder() + "/data.bak"), 2 + 75);
    QCOMPARE(program.state().ColourSlot, 2);
}

void MainWindowTest::deleteAllPlotsEmptiesTheSlots() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    program.pressF9();
    QVERIFY(program.state().slotFilled(1));
    program.control<QAbstractButton>("BtnClear")->click();
    QCOMPARE(program.state().ColourSlot, 0);
    QVERIFY(program.control<ui::ColourSwatch>("Evo0Image")->isSelected());
    QVERIFY(!program.control<ui::ColourSwatch>("Evo2Image")->isSelected());
    QVERIFY(!program.control<QAbstractButton>("BtnRefresh")->isEnabled());
    for (int slot = 0; slot < model::SlotCount; ++slot)
        QVERIFY(!program.state().slotFilled(slot));
}

// F9 while the focus is still in the edited box: the check runs first, and a value it
// rejects keeps the run from starting.
void MainWindowTest::f9ChecksAnEditStillInProgressBeforeRunning() {
    StartedProgram program;
    QVERIFY(program.active());
    program.type("EditxT1", "1");
    program.leave();
    QVERIFY(program.state().InputsValid);
    program.type("Editl1", "0,6"); // now shorter than the position of driver 1
    program.pressF9();
    QCOMPARE(program.edit("Editl1")->text(), QStringLiteral("0.6"));
    QCOMPARE(program.boxes.texts(),
             QStringList{"Input Position driver1 not allowed! Enter a position from 0 to the horn "
                         "length, 0.6 m."});
    QVERIFY(!QFile::exists(program.dataFolder() + "/data.txt"));
    QCOMPARE(program.state().ColourSlot, 0);
}

// Tractrix with a throat of 200 cm², mouth 40 cm × 40 cm and 0.1 m length cannot reach the
// mouth: the run tells so and writes the reachable height into EditH.
void MainWindowTest::runShowsNoticesAndCorrectsMouthHeight() {
    StartedProgram program;
    QVERIFY(program.active());
    for (const auto& [name, text] : {std::pair{"EditAh", "200"}, std::pair{"EditH", "40"},
                                     std::pair{"EditB", "40"}, std::pair{"Editl1", "0.1"}}) {
        program.type(name, text);
        program.leave();
    }
    auto* profile = program.control<QComboBox>("CBKontur");
    profile->setFocus();
    profile->setCurrentIndex(6);
    program.leave();
    QVERIFY(program.boxes.shown.isEmpty());
    QVERIFY(program.state().InputsValid);
    program.control<QPushButton>("ButtonStart")->click();

    QCOMPARE(program.boxes.shown.size(), 1);
    QVERIFY(program.boxes.shown[0].text.contains("tractrix"));
    const QString height = program.edit("EditH")->text();
    QVERIFY2(height.toDouble() > 0 && height.toDouble() < 40, qPrintable(height));
    QCOMPARE(QString::fromStdString(program.state().form.EditH), height);
    QVERIFY(!program.main().formEdited());
    QVERIFY(program.windows().param->memo2()->toPlainText().startsWith("rTraktrix = "));
}

void MainWindowTest::closeAsksToSaveOnlyAfterAnEdit() {
    {
        StartedProgram program;
        QVERIFY(program.main().close());
        QVERIFY(program.boxes.shown.isEmpty());
        QVERIFY(!program.main().isVisible());
        QVERIFY(program.windows().spl->isHidden());
    }
    StartedProgram program;
    QVERIFY(program.active());
    program.type("EditQms", "0.8");
    program.leave();
    program.boxes.answers = {ui::MessageBoxes::Answer::No};
    QVERIFY(program.main().close());
    QCOMPARE(program.boxes.shown.size(), 1);
    QCOMPARE(program.boxes.shown[0].caption, QStringLiteral("Notice"));
    QCOMPARE(program.boxes.shown[0].text, QStringLiteral("Save current file?"));
    QVERIFY(program.boxes.shown[0].question);
    QVERIFY(!QFile::exists(QString::fromStdString(program.state().ProjectFileName)));
}

void MainWindowTest::cancelKeepsWindowOpenAndYesSaves() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    // An edit of a box that the check does not watch still counts as a change.
    program.type("EditInfo", "Test horn");
    program.boxes.answers = {ui::MessageBoxes::Answer::Cancel, ui::MessageBoxes::Answer::Yes};
    QVERIFY(!program.main().close());
    QVERIFY(program.main().isVisible());
    QVERIFY(program.control<QAbstractButton>("BtnRefresh")->isEnabled());

    // Yes saves as the menu entry "Save" does: the project is still new.vmx, so the
    // save-as dialog asks for the name.
    const QString chosen = program.home() + "/closing.vmx";
    program.dialogs.answers = {chosen};
    QVERIFY(program.main().close());
    QCOMPARE(program.boxes.shown.size(), 2);
    QCOMPARE(program.dialogs.titles(), QStringList{"Datei speichern unter ..."});
    QCOMPARE(QString::fromStdString(program.state().ProjectFileName), chosen);
    QFile saved(chosen);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("Test horn"));
}

// Before the first run Refresh has nothing to draw; the close question does not enable it.
void MainWindowTest::cancelBeforeAnyRunLeavesRefreshDisabled() {
    StartedProgram program;
    QVERIFY(program.active());
    program.type("EditQms", "0.8");
    program.leave();
    program.boxes.answers = {ui::MessageBoxes::Answer::Cancel};
    QVERIFY(!program.main().close());
    QCOMPARE(program.boxes.texts(), QStringList{"Save current file?"});
    QVERIFY(program.main().isVisible());
    QVERIFY(!program.control<QAbstractButton>("BtnRefresh")->isEnabled());
}

void MainWindowTest::colourSlotStaysWhenOptionIsOff() {
    StartedProgram program;
    QVERIFY(program.active());
    auto* options = program.main().findChild<QAction*>("Optionen1");
    // Cancel leaves the setting alone (no settings file is written).
    answerOptionsDialog(false, "BtnAbbrechen");
    options->trigger();
    QVERIFY(!QFile::exists(program.dataFolder() + "/Velmora.ini"));

    answerOptionsDialog(false, "BtnOK");
    options->trigger();
    files::IniFile ini;
    QCOMPARE(
        QString::fromStdString(ini.load((program.dataFolder() + "/Velmora.ini").toStdString())),
        QString());
    QCOMPARE(ini.readString("Optionen", "CBFarbeWechseln", "?"), std::string("0"));

    program.pressF9();
    program.pressF9();
    QCOMPARE(program.state().ColourSlot, 0);
    QVERIFY(program.control<ui::ColourSwatch>("Evo0Image")->isSelected());

    // The dialog shows the stored setting the next time.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ui::OptionsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog && !dialog->colourChange());
        dialog->reject();
    });
    options->trigger();
}

namespace {

// Shows the page of `control` and gives it the focus as a mouse click would.
void focusOnItsPage(const StartedProgram& program, QWidget* control) {
    auto* pages = program.main().findChild<QTabWidget*>("DE");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(control))
            pages->setCurrentIndex(i);
    QCoreApplication::processEvents();
    control->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

} // namespace

void MainWindowTest::leavingAControlChecksOnlyTheWatchedOnes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checks");
    for (const char* name :
         {"Editfs",    "EditQes",  "EditQms",  "EditVas",   "EditPmax",  "EditSd",    "EditZ1k",
          "EditZ10k",  "EditXmax", "EditStk",  "EditUe",    "EditRdc",   "EditRdc2",  "Editfs2",
          "EditQes2",  "EditQms2", "EditVas2", "EditPmax2", "EditSd2",   "EditZ1k2",  "EditZ10k2",
          "EditXmax2", "EditStk2", "EditVAK",  "EditfAK",   "EditAAT",   "EditBAK",   "EditxAK",
          "EditVvk",   "EditLvk",  "EditBvk",  "EditVrk",   "EditLrk",   "EditBrk",   "Editfbr",
          "EditAbr",   "EditBbr",  "EditAh",   "Editl1",    "EditBeta1", "EditBeta2", "EditH",
          "EditB",     "CBKontur", "EditxT1",  "CBTyp",     "EditVrk2",  "EditxT2",   "EditLET",
          "EditxET",   "EditAET",  "EditBET",  "EditAbst",  "EditdL",    "EditdL2",   "EditdLET",
          "FWGrid"})
        QTest::newRow(name) << name << true;
    // Leaving these changes nothing that the check would rewrite.
    for (const char* name : {"EditLSInfo", "EditLSInfo2", "EditInfo", "CBPosi", "CBohneFW",
                             "MinMaxGrid", "OptionGrid", "CheckListAuto", "CBAmplTreiber2"})
        QTest::newRow(name) << name << false;
}

// Every watched control runs the check when the focus moves from it to Start; the others
// do not (the check marks the project as changed, so ProjectSaved tells whether it ran).
void MainWindowTest::leavingAControlChecksOnlyTheWatchedOnes() {
    QFETCH(QString, name);
    QFETCH(bool, checks);
    StartedProgram program;
    QVERIFY(program.active());
    QWidget* control = program.main().binding().widget(name.toStdString());
    QVERIFY2(control, qPrintable(name));
    focusOnItsPage(program, control);
    QVERIFY(control == QApplication::focusWidget() ||
            control->isAncestorOf(QApplication::focusWidget()));
    program.state().ProjectSaved = true;
    program.control<QPushButton>("ButtonStart")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(!program.state().ProjectSaved, checks);
    QVERIFY(program.boxes.shown.isEmpty());
}

void MainWindowTest::clickingAControlChecksOnlyTheWatchedOnes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checks");
    for (const char* name : {"CBumdrehen", "CBAK", "CBMundGeschl", "CBRK2", "CBET"})
        QTest::newRow(name) << name << true;
    for (const char* name : {"CBohneFW", "CBAmplTreiber2", "CBPmaxTreiber2"})
        QTest::newRow(name) << name << false;
}

// A click on a watched check box runs the check at once, without a focus change.
void MainWindowTest::clickingAControlChecksOnlyTheWatchedOnes() {
    QFETCH(QString, name);
    QFETCH(bool, checks);
    StartedProgram program;
    QVERIFY(program.active());
    auto* box = program.control<QCheckBox>(name.toLatin1().constData());
    QVERIFY2(box, qPrintable(name));
    // With a second driver, so that CBRK2 is enabled.
    program.control<ui::RadioGroup>("RGTreiber2")->setItemIndex(1);
    program.main().CheckVariables();
    QVERIFY(box->isEnabled());
    program.state().ProjectSaved = true;
    box->click();
    QCOMPARE(!program.state().ProjectSaved, checks);
    QVERIFY(program.boxes.shown.isEmpty());
}

// Alt gives the focus to the menu bar for its keyboard navigation and Escape gives it back:
// no control was left, so no check runs (an Open right after would ask to save). A control
// left through the menu bar is checked when the focus comes back to another one.
void MainWindowTest::menuKeyLeavesNoControl() {
    StartedProgram program;
    QVERIFY(program.active());
    QLineEdit* qes = program.edit("EditQes");
    program.type("EditQes", "0,5");
    program.state().ProjectSaved = true;
    QTest::keyClick(qes, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::processEvents();
    QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), qes);
    QVERIFY(program.state().ProjectSaved);
    QCOMPARE(qes->text(), QStringLiteral("0,5"));

    QTest::keyClick(qes, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::processEvents();
    program.edit("EditQms")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(!program.state().ProjectSaved);
    QCOMPARE(qes->text(), QStringLiteral("0.5"));
}

// Rear-loaded: the distances are measured from cone 1, the rear chamber and port are out of
// use. A zero distance found in the same check is named by the hint the box had before.
void MainWindowTest::rearLoadedHornChangesHintsAndLooks() {
    StartedProgram program;
    QVERIFY(program.active());
    program.type("EditAbst", "0");
    auto* type = program.control<QComboBox>("CBTyp");
    type->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    program.boxes.clear();
    type->setCurrentIndex(1);
    program.leave();
    QCOMPARE(program.boxes.texts(),
             QStringList{"Input Distance mic -> hornmouth not allowed! Enter "
                         "a value from 0.01 to 1000 m."});
    QCOMPARE(QApplication::focusWidget(), program.edit("EditAbst"));
    const std::pair<const char*, const char*> hints[] = {
        {"EditAbst", "Distance mic -> cone 1"},
        {"EditdL", "Difference hornmouth - cone 1"},
        {"EditdL2", "Difference cone 2 - cone 1"},
        {"EditdLET", "Difference extra tunnel - cone 1"},
    };
    for (const auto& [name, hint] : hints)
        QCOMPARE(program.edit(name)->toolTip(), QString::fromUtf8(hint));
    for (const char* name : {"EditVrk", "EditLrk", "EditBrk", "EditAbr"})
        QVERIFY2(looksInactive(program.edit(name)), name);

    // The next check names the box by its new hint.
    program.boxes.clear();
    program.leave();
    QCOMPARE(program.boxes.texts(), QStringList{"Input Distance mic -> cone 1 not allowed! Enter a "
                                                "value from 0.01 to 1000 m."});
}

// The model owns the form: what is typed, clicked or chosen is in the model at once, before
// any check, and what the model changes by itself is on the screen.
void MainWindowTest::everyEditReachesTheModelAndTheModelReachesTheWidgets() {
    StartedProgram program;
    QVERIFY(program.active());
    const model::FormState& form = program.state().form;
    program.type("EditVas", "7,5");
    QCOMPARE(form.EditVas, std::string("7,5"));
    QVERIFY(program.main().formEdited());
    program.control<QCheckBox>("CBAK")->setChecked(true);
    QVERIFY(form.CBAK);
    program.control<QComboBox>("CBPosi")->setCurrentIndex(4);
    QCOMPARE(form.CBPosi, engine::Placement::Corner);
    program.control<ui::RadioGroup>("RGTreiber2")->setItemIndex(2);
    QCOMPARE(form.RGTreiber2, engine::Driver2Mode::ValuesFromList);
    program.control<ui::StringGrid>("FWGrid")->setCell(5, 3, QStringLiteral("1.5"));
    QCOMPARE(form.FWGrid[5][3], std::string("1.5"));
    program.control<ui::StringGrid>("FWGrid")->setCell(0, 1, QStringLiteral("label"));
    program.leave();

    // The check rewrote the comma in the model; the box shows it.
    QCOMPARE(program.edit("EditVas")->text(), QStringLiteral("7.5"));
    QVERIFY(!program.main().formEdited());

    model::MainWindowState& state = program.state();
    state.form.Editl1 = "2.5";
    state.form.CBTyp = engine::HornType::RearLoaded;
    state.formChanged();
    QCOMPARE(program.edit("Editl1")->text(), QStringLiteral("2.5"));
    QCOMPARE(program.control<QComboBox>("CBTyp")->currentIndex(), 1);
    QVERIFY(!program.main().formEdited());
}

// F9 is the program's key for Start, whichever of its windows is active.
void MainWindowTest::f9StartsARunFromEveryWindow() {
    StartedProgram program;
    QVERIFY(program.active());
    const ui::Windows& windows = program.windows();
    int runs = 0;
    for (QWidget* window :
         std::initializer_list<QWidget*>{windows.spl, windows.zel, windows.skizze, windows.param}) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F9);
        QCoreApplication::processEvents();
        ++runs;
        QVERIFY2(program.state().slotFilled((runs - 1) % model::SlotCount),
                 qPrintable(window->objectName()));
    }
    QVERIFY(program.boxes.shown.isEmpty());
}

// The colour slot moves on after a run; Refresh and a resize of the sketch still draw the
// horn that run computed, not the contour of the next (empty) slot.
void MainWindowTest::refreshRedrawsTheSketchOfTheLastRun() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    QCOMPARE(program.state().ColourSlot, 1);
    ui::SketchWindow* sketch = program.windows().skizze;
    const QImage drawn = sketch->bitmap();
    QVERIFY(!drawn.isNull());
    program.control<QPushButton>("BtnRefresh")->click();
    QCOMPARE(sketch->bitmap(), drawn);
}

// "Too few frequency points": nothing is drawn or written, the earlier run stays on screen
// and in the tables, and the colour slot does not move on.
void MainWindowTest::aFailedRunLeavesTheEarlierResultsAsTheyWere() {
    StartedProgram program;
    QVERIFY(program.active());
    program.pressF9();
    QVERIFY(program.state().slotFilled(0));
    const auto readData = [&] {
        QFile file(program.dataFolder() + "/data.txt");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray data = readData();
    const QImage sketch = program.windows().skizze->bitmap();
    // A port tuned to 1 Hz makes the port so long that the horn's upper limit falls below
    // the second frequency point.
    for (const auto& [name, text] :
         {std::pair{"EditAbr", "40"}, std::pair{"EditLrk", "0.3"}, std::pair{"Editfbr", "1"}}) {
        program.type(name, text);
        program.leave();
    }
    QVERIFY(program.boxes.shown.isEmpty());
    program.pressF9();
    // The run says why and which inputs to change.
    QCOMPARE(program.boxes.texts().size(), 2);
    QVERIFY(program.boxes.texts().front().startsWith("Too few frequency points"));
    QVERIFY(program.boxes.texts().back().contains("(Editfbr)"));
    QCOMPARE(program.state().ColourSlot, 1);
    QVERIFY(!program.state().slotFilled(1));
    QCOMPARE(readData(), data);
    QCOMPARE(program.windows().skizze->bitmap(), sketch);
    for (ui::PlotWindow* window : program.windows().plotsInClosingOrder())
        QCOMPARE(plot::SlotsToDraw(window->plotInput()), std::vector<int>{0});
}

// A driver's name and a project's title fit their fields: the longest info texts of the
// examples are shown whole.
void MainWindowTest::infoFieldsShowTheirTextsWhole() {
    StartedProgram program;
    struct Field {
        const char* name;
        const char* page;
        QString text;
    };
    const Field fields[] = {
        {"EditLSInfo", "TreiberTab", "8 ohm 8-inch full range"},
        {"EditLSInfo2", "TreiberTab", "8 ohm 8-inch full range"},
        {"EditInfo", "HornTab", "Exponential front-loaded horn with a ported rear chamber"}};
    auto* pages = program.main().findChild<QTabWidget*>("DE");
    for (const auto& [name, page, text] : fields) {
        QLineEdit* edit = program.edit(name);
        pages->setCurrentWidget(program.main().binding().widget(page));
        QCoreApplication::processEvents();
        edit->setText(text);
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect textArea =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        QVERIFY2(edit->fontMetrics().horizontalAdvance(text) < textArea.width(),
                 qPrintable(QStringLiteral("%1 is %2 wide").arg(name).arg(textArea.width())));
    }
}

#include "MainWindowTest.moc"

QObject* makeMainWindowTest() {
    return new MainWindowTest;
}
