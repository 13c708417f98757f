// Measurements in the program: import, the list window, the plots that follow it, a project
// whose files went missing, the export of a run's response, and the Qt dialogs behind them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "FileMenuActions.h"
#include "HtmlExportAction.h"
#include "MeasurementActions.h"
#include "MeasurementFile.h"
#include "MeasurementOverlay.h"
#include "MeasurementsWindow.h"
#include "PlotWindow.h"
#include "ProjectFile.h"
#include "QtFileDialogs.h"
#include "StartedProgram.h"

namespace {

using Answer = ui::MessageBoxes::Answer;
using plot::PlotKind;

// A response with its phase, and an impedance; 93 dB and 37 Ω at most.
const QByteArray Frd = "* measured\n10 80 -10\n100 93 -45\n1000 85 -90\n10000 82 -120\n";
// Each line holds three numbers: frequency, magnitude and phase. The test expects the impedance
// window's highest scale label to be 40, just above the 37 of the first line.
const QByteArray Zma = "20 37 40\n100 8 0\n1000 12 30\n10000 30 60\n";

// Creates the parent folders first, so paths under the program's home such as meas/ can be used
// directly. A failed write only warns and still returns the path, so the test goes on and fails at
// its own checks.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// Returns an empty array for a missing or unreadable file. Comparisons against expected content
// then fail instead of stopping the test.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Picks the first plot window of the given kind in closing order. With no such window it returns a
// static default PlotInput, so callers always get a reference that stays valid after the call.
const plot::PlotInput& shown(const StartedProgram& program, PlotKind kind) {
    for (const ui::PlotWindow* w : program.windows().plotsInClosingOrder())
        if (w->kind() == kind)
            return w->plotInput();
    static const plot::PlotInput none;
    return none;
}

// The names of the measurements a window draws, each with the index of its colour.
QStringList overlays(const StartedProgram& program, PlotKind kind) {
    // Each curve's colour is matched against the first six overlay colours; a curve with none of
    // them gets -1. A response drawn in colour 0 comes out as "horn.frd:0", which is the form the
    // tests compare.
    QStringList out;
    for (const plot::OverlayCurve& curve : shown(program, kind).overlays) {
        int colour = -1;
        for (int i = 0; i < 6 && colour < 0; ++i)
            if (plot::OverlayColour(i) == curve.colour)
                colour = i;
        out << QStringLiteral("%1:%2").arg(QString::fromStdString(curve.name)).arg(colour);
    }
    return out;
}

// Triggers the menu action first, so the list window exists and is shown before it is fetched.
ui::MeasurementsWindow* listWindow(const StartedProgram& program) {
    program.trigger("ShowMeasurements");
    return program.main().measurements().listWindow();
}

// Column 0 holds the file name; column 1 holds the kind text, such as "Response (FRD)".
QStringList rows(ui::MeasurementsWindow* window, int column = 0) {
    QStringList out;
    for (int i = 0; i < window->list()->topLevelItemCount(); ++i)
        out << window->list()->topLevelItem(i)->text(column);
    return out;
}

// Pixels of a picture near `colour`.
int pixelsOf(const QImage& picture, const QColor& colour) {
    // A pixel counts when the summed RGB difference is under 60. For example, (250,10,0) against
    // pure red (255,0,0) differs by 15 and counts; mid grey (128,128,128) differs by 383 and does
    // not.
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                60)
                ++count;
        }
    return count;
}

} // namespace

// Each test slot starts its own StartedProgram, so no state passes from one case to the next.
class MeasurementsTest : public QObject {
    Q_OBJECT
private slots:
    void importedFilesFollowTheListInThePlots();
    void aBadFileIsNamedWithItsLineAndAddsNothing();
    void aProjectWithAMissingFileOpensWithOneMessageAndKeepsIt();
    void exportWritesResponseAndImpedanceOfTheChosenRun();
    void qtDialogsFindEveryCaseAndOfferTheRun();
};

void MeasurementsTest::importedFilesFollowTheListInThePlots() {
    StartedProgram program;
    const QString folder = program.home() + "/meas";
    const QString frd = writeFile(folder + "/horn.frd", Frd);
    const QString zma = writeFile(folder + "/DRIVER.ZMA", Zma); // the extension in any case
    // Queues one answer for the open dialog: a list of two files, returned together as a multiple
    // selection.
    program.dialogs.fileLists = {{frd, zma}};
    program.trigger("ImportMeasurement");
    QCOMPARE(program.dialogs.shown.size(), 1);
    QVERIFY(program.dialogs.shown[0].several);
    QCOMPARE(program.dialogs.shown[0].request.filter, QStringLiteral("Measurements (*.frd *.zma)"));
    QVERIFY2(program.boxes.shown.isEmpty(), qPrintable(program.boxes.texts().join('|')));
    // An import counts as a change to the project, both in the state and in the file menu.
    QVERIFY(!program.state().ProjectSaved);
    QVERIFY(program.main().fileMenu().projectChanged());

    // Before any run: the windows of the measurements draw them, scaled to them; the others
    // stay as they started.
    QCOMPARE(overlays(program, PlotKind::SPL), QStringList{"horn.frd:0"});
    QCOMPARE(overlays(program, PlotKind::Phia), QStringList{"horn.frd:0"});
    QCOMPARE(overlays(program, PlotKind::Zel), QStringList{"DRIVER.ZMA:1"});
    QVERIFY(shown(program, PlotKind::SPL).gridDrawn);
    // The SPL window scales to the overlay: its top label is 110 for a response whose maximum is
    // 93 dB.
    QCOMPARE(shown(program, PlotKind::SPL).valueLabels->back(), std::string("110"));
    QCOMPARE(shown(program, PlotKind::Zel).valueLabels->back(), std::string("40"));
    QVERIFY(!shown(program, PlotKind::Ausl).gridDrawn);
    // The HTML export paints what the window shows.
    const QImage page = program.main().htmlExport().picture(QStringLiteral("SPL.jpg"));
    // More than 20 pixels in overlay colour 0 show that the curve itself is painted into the
    // exported picture, not only listed.
    QVERIFY(pixelsOf(page, plot::OverlayColour(0)) > 20);

    ui::MeasurementsWindow* window = listWindow(program);
    QVERIFY(window && window->isVisible());
    QCOMPARE(rows(window), (QStringList{"horn.frd", "DRIVER.ZMA"}));
    QCOMPARE(rows(window, 1), (QStringList{"Response (FRD)", "Impedance (ZMA)"}));

    // Hidden: gone from its windows; the other keeps its colour.
    window->list()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QVERIFY(overlays(program, PlotKind::SPL).isEmpty());
    QVERIFY(overlays(program, PlotKind::Phia).isEmpty());
    QCOMPARE(overlays(program, PlotKind::Zel), QStringList{"DRIVER.ZMA:1"});
    // The shown flag is kept in the form, which is why the saved project carries lines such as
    // Measurement2Shown.
    QVERIFY(!program.state().form.measurements[0].shown);

    // After a run the drawing of the runs carries the measurements shown.
    program.pressF9();
    // Slot 0 holds the first run. The overlay list stays empty because the measurement is still
    // hidden.
    QVERIFY(shown(program, PlotKind::SPL).filled[0]);
    QVERIFY(overlays(program, PlotKind::SPL).isEmpty());
    QCOMPARE(overlays(program, PlotKind::Zel), QStringList{"DRIVER.ZMA:1"});
    window->list()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QCOMPARE(overlays(program, PlotKind::SPL), QStringList{"horn.frd:0"});
    QVERIFY(shown(program, PlotKind::SPL).filled[0]);

    // Removed: out of the list, the project and the windows.
    window->list()->setCurrentItem(window->list()->topLevelItem(1));
    QVERIFY(window->removeButton()->isEnabled());
    window->removeButton()->click();
    QCOMPARE(rows(window), QStringList{"horn.frd"});
    QCOMPARE(program.state().form.measurements.size(), size_t{1});
    QVERIFY(overlays(program, PlotKind::Zel).isEmpty());
    QCOMPARE(overlays(program, PlotKind::SPL), QStringList{"horn.frd:0"});

    // "Delete all plots" takes the runs; the measurement stays.
    program.control<QAbstractButton>("BtnClear")->click();
    QCoreApplication::processEvents();
    QVERIFY(!shown(program, PlotKind::SPL).filled[0]);
    QCOMPARE(overlays(program, PlotKind::SPL), QStringList{"horn.frd:0"});
}

void MeasurementsTest::aBadFileIsNamedWithItsLineAndAddsNothing() {
    StartedProgram program;
    const QString folder = program.home() + "/meas";
    const QString good = writeFile(folder + "/good.frd", Frd);
    const QString bad = writeFile(folder + "/bad.zma", "20 8 0\n100 9 0\n1000 -3 0\n");
    // Two queued answers: the first import gets both files, the second import gets only the bad
    // one.
    program.dialogs.fileLists = {{good, bad}, {bad}};
    program.trigger("ImportMeasurement");
    QCOMPARE(program.boxes.shown.size(), 1);
    QCOMPARE(program.boxes.shown[0].caption, QStringLiteral("Import measurement"));
    const QString text = program.boxes.shown[0].text;
    QVERIFY2(text.startsWith("bad.zma, line 3: ") && text.endsWith("The other files were added."),
             qPrintable(text));
    QCOMPARE(overlays(program, PlotKind::SPL), QStringList{"good.frd:0"});

    program.boxes.clear();
    // Set to true so the test can show that an import that adds nothing leaves the project
    // unchanged.
    program.state().ProjectSaved = true;
    program.trigger("ImportMeasurement");
    QCOMPARE(program.boxes.shown.size(), 1);
    QVERIFY(program.boxes.shown[0].text.endsWith("Nothing was added."));
    QCOMPARE(program.state().form.measurements.size(), size_t{1});
    QVERIFY(program.state().ProjectSaved);
    QCOMPARE(overlays(program, PlotKind::SPL), QStringList{"good.frd:0"});
}

void MeasurementsTest::aProjectWithAMissingFileOpensWithOneMessageAndKeepsIt() {
    StartedProgram program;
    const QString meas = program.home() + "/meas";
    writeFile(meas + "/here.frd", Frd);
    writeFile(meas + "/bad.frd", "20 80\n100 x\n1000 92\n");
    const QString project = program.home() + "/p/horn.vmx";
    QDir().mkpath(program.home() + "/p");
    model::FormState form;
    // Each entry is stored with the shown flag set. An empty string from SaveValues means the
    // project was written.
    for (const char* name : {"here.frd", "gone.zma", "bad.frd"})
        form.measurements.push_back({"", (meas + "/" + name).toStdString(), true});
    QCOMPARE(files::ProjectFile::SaveValues(project.toStdString(), form), std::string());

    // The open dialog answers with this project path.
    program.dialogs.answers = {project};
    program.trigger("DateiOeffnen");
    QCOMPARE(program.boxes.shown.size(), 1);
    const QString text = program.boxes.shown[0].text;
    // The missing file is named by its full path, in the platform's separators.
    QVERIFY2(text.contains(QDir::toNativeSeparators(meas + "/gone.zma")), qPrintable(text));
    QVERIFY2(text.contains("bad.frd, line 2: "), qPrintable(text));
    QVERIFY(!text.contains("here.frd"));
    // Opening the project still leaves it saved, even with entries that are missing or unreadable.
    QVERIFY(program.state().ProjectSaved);
    QCOMPARE(program.state().form.measurements.size(), size_t{3});
    QCOMPARE(overlays(program, PlotKind::SPL), QStringList{"here.frd:0"});

    ui::MeasurementsWindow* window = listWindow(program);
    QCOMPARE(rows(window),
             (QStringList{"here.frd", "gone.zma  (missing)", "bad.frd  (unreadable)"}));

    // Saved again, the project keeps every entry.
    program.trigger("DateiSpeichern");
    const QByteArray saved = bytesOf(project);
    // Measurement paths are saved relative to the project's folder, with CRLF line endings,
    // including the entry whose file is gone.
    QVERIFY(saved.contains("Measurement2=../meas/gone.zma\r\nMeasurement2Shown=1\r\n"));
    QVERIFY(saved.contains("Measurement3=../meas/bad.frd\r\n"));
}

void MeasurementsTest::exportWritesResponseAndImpedanceOfTheChosenRun() {
    StartedProgram program;
    // The temporary folder and everything written into it are removed when the test ends.
    QTemporaryDir target;
    const QString chosen = target.path() + "/horn.frd";
    program.dialogs.answers = {chosen};
    program.trigger("ExportResponse");
    // With no run there is no dialog at all: the message comes first and nothing is written.
    QVERIFY(program.dialogs.shown.isEmpty());
    QCOMPARE(program.boxes.shown.size(), 1);
    QVERIFY(program.boxes.shown[0].text.startsWith("There is no run to export"));
    QVERIFY(!QFile::exists(chosen));

    // Two runs: black, then red with a shorter horn.
    program.pressF9();
    program.type("Editl1", "0.6");
    program.leave();
    program.pressF9();
    QVERIFY(program.state().slotFilled(0) && program.state().slotFilled(1));
    program.boxes.clear();
    program.state().ProjectSaved = true;

    // From the SPL window's context menu, which carries the menu's entry.
    ui::PlotWindow* spl = program.windows().spl;
    QCOMPARE(spl->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Finds the export entry among the SPL window's own actions by object name.
    QAction* fromPlot = nullptr;
    for (QAction* a : spl->actions())
        if (a->objectName() == QLatin1String("ExportResponse"))
            fromPlot = a;
    QVERIFY(fromPlot);
    // Choice index 0 picks the black run, although the dialog offers the last run first.
    program.dialogs.choices = {0};
    fromPlot->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(program.dialogs.shown.size(), 1);
    const AnsweringDialogs::Shown& dialog = program.dialogs.shown[0];
    QVERIFY(dialog.save && dialog.choice);
    QCOMPARE(dialog.choice->items, (QStringList{"Black (classic model)", "Red (classic model)"}));
    // The choice box starts on index 1, the most recent run.
    QCOMPARE(dialog.choice->current, 1); // the last run
    QVERIFY2(program.boxes.shown.isEmpty(), qPrintable(program.boxes.texts().join('|')));

    const QString frd = target.path() + "/horn.frd";
    const QString zma = target.path() + "/horn.zma";
    const model::SlotResults& black = program.state().slotResults[0];
    for (const QString& path : {frd, zma}) {
        std::string error;
        // Reads the exported file back through the same reader used for imports. An empty optional
        // carries the reason in `error`.
        const std::optional<measure::Measurement> m =
            measure::ReadMeasurement(path.toStdString(), error);
        QVERIFY2(m, error.c_str());
        QCOMPARE(static_cast<int>(m->f.size()), black.pointCount);
        const bool response = path == frd;
        // Every 20th point is compared against slot 0's results, within 0.001.
        for (int i = 0; i < black.pointCount; i += 20) {
            const double expected = response ? black.rows.SPL[i] : black.rows.Zel[i];
            QVERIFY(std::abs(m->value[static_cast<size_t>(i)] - expected) < 0.001);
        }
        // Both files start with comment lines naming the project, or "(not saved)", and the model.
        QVERIFY(bytesOf(path).contains("* Project: (not saved)\n* Model: classic\n"));
    }
    // Exporting does not mark the project as changed.
    QVERIFY(program.state().ProjectSaved);

    // Over the files there: asked once; No keeps them, Yes writes the red run.
    const QByteArray blackFrd = bytesOf(frd);
    // Answering with horn.ZMA still targets the pair horn.frd and horn.zma, and the single
    // question names both files.
    program.dialogs.answers = {target.path() + "/horn.ZMA"}; // the other extension, any case
    program.dialogs.choices = {1};
    program.boxes.answers = {Answer::No};
    program.trigger("ExportResponse");
    QCOMPARE(program.boxes.texts(),
             QStringList{"horn.frd and horn.zma are already there. Replace?"});
    // With No, the earlier black file stays byte for byte.
    QCOMPARE(bytesOf(frd), blackFrd);
    program.dialogs.answers = {chosen};
    program.dialogs.choices = {1};
    program.boxes.answers = {Answer::Yes};
    program.trigger("ExportResponse");
    // With Yes and choice 1, the red run is written, so the content differs.
    QVERIFY(bytesOf(frd) != blackFrd);

    // A folder that is not there: the error names the file, nothing is written.
    program.boxes.clear();
    const QString nowhere = target.path() + "/no/such/folder/x.frd";
    program.dialogs.answers = {nowhere};
    program.trigger("ExportResponse");
    QCOMPARE(program.boxes.shown.size(), 1);
    QCOMPARE(program.boxes.shown[0].caption, QStringLiteral("Error"));
    // The message names the file by its stem "x.", so either of the two extensions satisfies the
    // check.
    QVERIFY2(program.boxes.shown[0].text.contains(target.path() + "/no/such/folder/x."),
             qPrintable(program.boxes.shown[0].text));
    QVERIFY(!QFile::exists(target.path() + "/no/such/folder/x.zma"));
}

void MeasurementsTest::qtDialogsFindEveryCaseAndOfferTheRun() {
    // Upper, lower and mixed case extensions, plus a .txt file that the filter has to leave out.
    QTemporaryDir folder;
    for (const char* name : {"a.FRD", "b.zma", "c.Frd", "d.txt"})
        writeFile(folder.path() + "/" + name, Frd);
    ui::QtFileDialogs dialogs;
    ui::FileDialogs::Request request;
    request.title = QStringLiteral("Import measurement");
    request.folder = folder.path();
    request.filter = QStringLiteral("Measurements (*.frd *.zma)");

    // Answers the dialog that comes up: `act` runs on it; it is rejected if `act` failed.
    const auto answer = [](const std::function<void(QFileDialog*)>& act) {
        // The zero-delay timer fires only once the dialog's modal event loop runs, so the dialog
        // is the active modal widget by then.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // If a check inside `act` fails, the guard rejects the dialog so the blocking call
            // returns instead of waiting forever.
            auto reject = qScopeGuard([dialog] { dialog->reject(); });
            act(dialog);
            // A failing QVERIFY only returns from `act`, so the failure state has to be read from
            // QTest.
            if (!QTest::currentTestFailed())
                reject.dismiss();
        });
    };

    QStringList listed;
    answer([&listed](QFileDialog* dialog) {
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        // Retries until the file system model has finished listing the folder, which it does
        // asynchronously.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 3);
        for (int i = 0; i < 3; ++i)
            listed << view->model()->index(i, 0, view->rootIndex()).data().toString();
        // Two quoted names in the name box select both files at once.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"a.FRD\" \"b.zma\""));
        static_cast<QDialog*>(dialog)->accept();
    });
    const QStringList chosen = dialogs.openFileNames(nullptr, request);
    // Sorted, because the order of the view's rows is not what the test checks.
    listed.sort();
    QCOMPARE(listed, (QStringList{"a.FRD", "b.zma", "c.Frd"}));
    QCOMPARE(chosen, (QStringList{folder.path() + "/a.FRD", folder.path() + "/b.zma"}));

    ui::FileDialogs::Choice choice;
    choice.label = QStringLiteral("Run:");
    choice.items = {QStringLiteral("Black (classic model)"), QStringLiteral("Red (classic model)")};
    choice.colours = {Qt::black, Qt::red};
    answer([](QFileDialog* dialog) {
        // The save dialog carries an extra combo box filled from the choice's items.
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("ChoiceBox"));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->count(), 2);
        box->setCurrentIndex(1);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("out.frd"));
        static_cast<QDialog*>(dialog)->accept();
    });
    request.title = QStringLiteral("Export response");
    // The result gives the chosen path together with the index picked in the combo box.
    const ui::FileDialogs::ChosenFile saved =
        dialogs.saveFileNameWithChoice(nullptr, request, choice);
    QCOMPARE(saved.path, folder.path() + "/out.frd");
    QCOMPARE(saved.item, 1);
}

#include "MeasurementsTest.moc"

// The caller takes ownership of the new test object.
QObject* makeMeasurementsTest() {
    return new MeasurementsTest;
}
