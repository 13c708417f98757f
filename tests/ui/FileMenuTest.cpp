// The file menu: new, open, save, save as, the driver take-over, the viewers and F1.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "FormFields.h"
#include "IniFile.h"
#include "PlotWindow.h"
#include "ProjectFile.h"
#include "QtFileDialogs.h"
#include "RadioGroup.h"
#include "StartedProgram.h"
#include "StringGrid.h"

namespace {

using Answer = ui::MessageBoxes::Answer;
// The title every save-as dialog must carry; it is compared with the titles the answering dialogs
// record.
const QString SaveAsTitle = QStringLiteral("Datei speichern unter ...");
// The question shown before New, Open or closing when the project has unsaved changes.
const QString Question = QStringLiteral("Save current file?");

// mkpath also creates missing parent folders and succeeds when the folder already exists; its
// result is not checked.
QString makeFolder(const StartedProgram& program, const QString& name) {
    const QString folder = program.home() + "/" + name;
    QDir().mkpath(folder);
    return folder;
}

// A project written by the project file layer from the start-up values changed by `change`.
QString writeProject(const QString& path,
                     const std::function<void(model::FormState&)>& change = {}) {
    model::FormState form;
    if (change)
        change(form);
    // SaveValues returns an empty string on success. An error only goes to qWarning, so a failed
    // write surfaces through the test's own checks of the file.
    const std::string error = files::ProjectFile::SaveValues(path.toStdString(), form);
    if (!error.empty())
        qWarning("%s", error.c_str());
    return path;
}

// Gives an empty array both for a missing file and for an empty one. The tests rely on this to
// show that a file was not created or was left as it was.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the folder the program remembers from the ini file in its data folder. The "<missing>"
// default makes a missing entry visible in the failure output.
QString aktuell(const StartedProgram& program) {
    files::IniFile ini;
    ini.load((program.dataFolder() + "/Velmora.ini").toStdString());
    return QString::fromStdString(ini.readString("Verzeichnis", "Aktuell", "<missing>"));
}

// The expected window title: the program name, two spaces, then the project path.
QString caption(const QString& project) {
    return QStringLiteral("Velmora  ") + project;
}

// Every input control as "name=value", for comparing whole forms.
QStringList controls(const model::FormState& form) {
    // Keeps the order of FormFields::List, so QCOMPARE of two lists also compares order, while
    // contains() checks do not.
    QStringList out;
    for (const auto& [name, value] : model::FormFields::List(form))
        out << QString::fromStdString(name + "=" + value);
    return out;
}

// Puts the focus into a grid cell and types over it.
void typeIntoGrid(const StartedProgram& program, int column, int row, const QString& text) {
    // The grid page must be the current tab, or the grid could not take the focus.
    auto* pages = program.main().findChild<QTabWidget*>("DE");
    pages->setCurrentWidget(program.main().binding().widget("FWTab"));
    auto* grid = program.control<ui::StringGrid>("FWGrid");
    grid->focusCell(column, row);
    // Processing events lets the focus reach the cell's editor. Without this, the key clicks would
    // go to whatever widget had the focus before.
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Edits one box so that the project counts as changed (the check clears ProjectSaved).
void changeSomething(const StartedProgram& program, const char* edit = "EditQms",
                     const QString& text = "0.8") {
    // Typing and then leaving the box runs the check, which clears ProjectSaved. The default "0.8"
    // in EditQms is the value later tests look for to see whether a change survived.
    program.type(edit, text);
    program.leave();
    QVERIFY(!program.state().ProjectSaved);
}

} // namespace

// Each slot starts its own StartedProgram. File dialogs and message boxes are answered from queued
// answers and recorded in `shown`. A dialog with no answer queued counts as cancelled, as the
// first Save after start-up shows.
class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void saveRightAfterStartUpShowsSaveAs();
    void saveOfAFileThatCannotBeSavedInPlaceShowsSaveAs_data();
    void saveOfAFileThatCannotBeSavedInPlaceShowsSaveAs();
    void newAfterAChangeAsksOnceAndKeepsTheInputs();
    void cancelledOrFailedSaveKeepsTheChanges_data();
    void cancelledOrFailedSaveKeepsTheChanges();
    void failedSaveNamesTheFileAndLeavesTheOldProject();
    void openEditSaveOpenGivesBackEveryInput();
    void openOfAProjectFromTheCommandLineTool();
    void openPlacesSizesAndStatesTheWindows();
    void dialogFoldersFollowTheRememberedFolder();
    void driver2TakesSectionLautsprecherOfAnyProject();
    void viewersAndF1HandTheirFileToTheDesktop();
    void aFileTheDesktopCannotOpenIsNamedInAMessage();
    void qtSaveDialogRefusesReadOnlyAndAsksBeforeReplacing();
    void qtDialogsEnterATypedFolder_data();
    void qtDialogsEnterATypedFolder();
};

// Right after start-up the project is only called new.vmx, so Save must show save as. That dialog
// is cancelled first, then answered, and a third Save writes in place.
void FileMenuTest::saveRightAfterStartUpShowsSaveAs() {
    StartedProgram program;
    const QString documents = QString::fromStdString(program.state().DocumentsFolder);
    program.trigger("DateiSpeichern");
    QCOMPARE(program.dialogs.shown.size(), 1);
    const AnsweringDialogs::Shown& shown = program.dialogs.shown[0];
    QVERIFY(shown.save);
    QCOMPARE(shown.request.title, SaveAsTitle);
    QCOMPARE(shown.request.folder, documents); // nothing remembered yet
    QCOMPARE(shown.request.fileName, QStringLiteral("new.vmx"));
    QCOMPARE(shown.request.filter, QStringLiteral("VMX-Datei (*.vmx)"));
    QCOMPARE(shown.request.defaultSuffix, QStringLiteral("vmx"));
    QVERIFY(shown.request.confirmOverwrite);
    QVERIFY(shown.request.refuseReadOnly);
    // Cancelled: nothing written, nothing renamed.
    QCOMPARE(program.main().windowTitle(), QStringLiteral("Velmora"));
    // The start-up name already points at new.vmx in the documents folder, even though no such
    // file exists.
    QCOMPARE(QString::fromStdString(program.state().ProjectFileName), documents + "/new.vmx");
    QVERIFY(!QFile::exists(documents + "/new.vmx"));

    const QString folder = makeFolder(program, "projects");
    const QString path = folder + "/horn.vmx";
    program.dialogs.answers = {path};
    // A change is made first, so that the save that follows can set ProjectSaved back to true.
    changeSomething(program);
    program.trigger("DateiSpeichern");
    // This text is expected in any project file the program writes, so its presence shows the file
    // was written as a project.
    QVERIFY(bytesOf(path).contains("mechanische G"));
    QCOMPARE(program.main().windowTitle(), caption(path));
    // Save as remembers the project's folder, stored with a trailing slash.
    QCOMPARE(aktuell(program), folder + "/");
    QVERIFY(program.state().ProjectSaved);

    // The project has a name now: Save writes it without a dialog.
    program.type("EditInfo", "Second state");
    program.trigger("DateiSpeichern");
    // Still two dialogs, the cancelled one and the answered one: the third Save showed none.
    QCOMPARE(program.dialogs.shown.size(), 2);
    QVERIFY(bytesOf(path).contains("Second state"));
    // No boxes at all: no question and no error along the way.
    QVERIFY(program.boxes.shown.isEmpty());
}

void FileMenuTest::saveOfAFileThatCannotBeSavedInPlaceShowsSaveAs_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("marked read-only") << "read-only";
    QTest::newRow("deleted meanwhile") << "missing";
}

// Save as first creates the file, which is then made read-only or deleted. Save must then show
// save as instead of writing in place. No second answer is queued, so that dialog is cancelled.
void FileMenuTest::saveOfAFileThatCannotBeSavedInPlaceShowsSaveAs() {
    QFETCH(QString, how);
    StartedProgram program;
    const QString path = makeFolder(program, "p") + "/locked.vmx";
    program.dialogs.answers = {path};
    program.trigger("DateiSpeichernUnter");
    QVERIFY(QFile::exists(path));
    if (how == "read-only") {
        // No write bit at all: the mark holds for every user (root may write the file, but
        // the program must not treat it as writable).
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    } else {
        QVERIFY(QFile::remove(path));
    }
    // For the deleted file, both reads give an empty array, which shows the file was not created
    // again.
    const QByteArray before = bytesOf(path);
    changeSomething(program);
    program.trigger("DateiSpeichern");
    // The first title comes from the Save As action, the second from Save falling back to save as.
    QCOMPARE(program.dialogs.titles(), (QStringList{SaveAsTitle, SaveAsTitle}));
    QVERIFY(program.boxes.shown.isEmpty());
    QCOMPARE(bytesOf(path), before); // left alone: the dialog was cancelled
    QVERIFY(!program.state().ProjectSaved);
    // The write bit is given back so the temporary home can be removed. For the deleted file this
    // call fails, and that is ignored.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The project is opened without a question because nothing has changed since start-up. After a
// change and "No" to the question, New keeps the inputs but takes the name back to new.vmx.
void FileMenuTest::newAfterAChangeAsksOnceAndKeepsTheInputs() {
    StartedProgram program;
    const QString path = writeProject(makeFolder(program, "p") + "/a.vmx");
    program.dialogs.answers = {path};
    program.trigger("DateiOeffnen");
    QVERIFY(program.boxes.shown.isEmpty()); // nothing changed since start-up
    QCOMPARE(program.main().windowTitle(), caption(path));

    changeSomething(program);
    program.boxes.answers = {Answer::No};
    program.trigger("DateiNeu");
    QCOMPARE(program.boxes.shown.size(), 1);
    QCOMPARE(program.boxes.shown[0].caption, QStringLiteral("Notice"));
    QCOMPARE(program.boxes.shown[0].text, Question);
    QVERIFY(program.boxes.shown[0].question);
    // New keeps the typed 0.8 even though the answer was not to save.
    QCOMPARE(program.edit("EditQms")->text(), QStringLiteral("0.8"));
    const QString newFile = QString::fromStdString(program.state().DocumentsFolder) + "/new.vmx";
    QCOMPARE(QString::fromStdString(program.state().ProjectFileName), newFile);
    QCOMPARE(program.main().windowTitle(), caption(newFile));
    QVERIFY(!program.state().ProjectSaved);
    // Declining the question left the file on disk without the change.
    QVERIFY(!bytesOf(path).contains("0.8"));

    // The next Save goes to save as: the project is new.vmx again.
    program.trigger("DateiSpeichern");
    // The first title is the earlier Open dialog; the second shows that Save fell back to save as
    // for new.vmx.
    QCOMPARE(program.dialogs.titles(), (QStringList{"Open project", SaveAsTitle}));
}

// Yes to "Save current file?" and then a save that does not happen: Open and closing stop,
// so that the changes are not lost; New goes on (it keeps the inputs anyway).
void FileMenuTest::cancelledOrFailedSaveKeepsTheChanges_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("open, save as cancelled") << "open" << false;
    QTest::newRow("open, save failed") << "open" << true;
    QTest::newRow("close, save as cancelled") << "close" << false;
    QTest::newRow("close, save failed") << "close" << true;
    QTest::newRow("new, save as cancelled") << "new" << false;
}

void FileMenuTest::cancelledOrFailedSaveKeepsTheChanges() {
    QFETCH(QString, operation);
    QFETCH(bool, saveFails);
    StartedProgram program;
    QVERIFY(program.active());
    const QString other = writeProject(makeFolder(program, "p") + "/other.vmx",
                                       [](model::FormState& f) { f.EditQms = "0.3"; });
    changeSomething(program);
    // A path through a regular file cannot be written, not even by root.
    QFile blocker(program.home() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = program.home() + "/blocker/x.vmx";
    program.boxes.answers = {Answer::Yes};
    // "" cancels the save-as dialog; `other` is what Open would open.
    program.dialogs.answers = {saveFails ? unwritable : QString(), other};

    if (operation == "open") {
        program.trigger("DateiOeffnen");
        QCOMPARE(program.dialogs.titles(), QStringList{SaveAsTitle}); // no open dialog
    } else if (operation == "close") {
        // close() returns false when the close is refused, and the window stays visible.
        QVERIFY(!program.main().close());
        QVERIFY(program.main().isVisible());
    } else {
        program.trigger("DateiNeu");
        // New goes on after the failed save and takes the name back to new.vmx, while the inputs
        // stay.
        QCOMPARE(QString::fromStdString(program.state().ProjectFileName),
                 QString::fromStdString(program.state().DocumentsFolder) + "/new.vmx");
    }
    QCOMPARE(program.edit("EditQms")->text(), QStringLiteral("0.8"));
    QCOMPARE(QString::fromStdString(program.state().form.EditQms), QStringLiteral("0.8"));
    QVERIFY(!program.state().ProjectSaved);
    // The question always comes first. Only a failed save adds a second box, which must name the
    // path that could not be written.
    const QStringList texts = program.boxes.texts();
    QCOMPARE(texts.first(), Question);
    if (saveFails) {
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[1].contains(unwritable), qPrintable(texts[1]));
    } else {
        QCOMPARE(texts.size(), 1);
    }
}

// After a project has been saved, save as to a path below a regular file fails. The error names
// that path, the new name is kept, and the old file, caption and remembered folder stay as they
// were.
void FileMenuTest::failedSaveNamesTheFileAndLeavesTheOldProject() {
    StartedProgram program;
    const QString folder = makeFolder(program, "p");
    const QString project = folder + "/kept.vmx";
    program.dialogs.answers = {project};
    program.trigger("DateiSpeichernUnter");
    const QByteArray saved = bytesOf(project);
    QVERIFY(!saved.isEmpty());

    changeSomething(program);
    QFile blocker(program.home() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // "sub" would have to be created inside a regular file, so neither the folder nor the file can
    // come into being.
    const QString unwritable = program.home() + "/blocker/sub/new.vmx";
    program.dialogs.answers = {unwritable};
    program.trigger("DateiSpeichernUnter");
    // Save as asks no question, so the only box is the error.
    QCOMPARE(program.boxes.shown.size(), 1);
    QVERIFY2(program.boxes.shown[0].text.contains(unwritable),
             qPrintable(program.boxes.shown[0].text));
    QVERIFY(!program.state().ProjectSaved);
    // The new name is kept as the project file; only the caption and the folder stay.
    QCOMPARE(QString::fromStdString(program.state().ProjectFileName), unwritable);
    QCOMPARE(program.main().windowTitle(), caption(project));
    QCOMPARE(aktuell(program), folder + "/");
    QCOMPARE(bytesOf(project), saved);
    QVERIFY(!QFile::exists(unwritable));
}

// One edit of each kind of control is saved in place. An unsaved change is then dropped by opening
// the file again, and every control must come back as it was saved.
void FileMenuTest::openEditSaveOpenGivesBackEveryInput() {
    StartedProgram program;
    QVERIFY(program.active());
    const QString path =
        writeProject(makeFolder(program, "p") + "/round.vmx", [](model::FormState& f) {
            f.EditInfo = "Round trip";
            f.Editl1 = "1.8";
            // Grid cells are indexed [column][row] here; the typed cell below appears in the field
            // list as "FWGrid[3,3]".
            f.FWGrid[2][2] = "10";
        });
    program.dialogs.answers = {path};
    program.trigger("DateiOeffnen");
    QCOMPARE(program.edit("Editl1")->text(), QStringLiteral("1.8"));
    QVERIFY(program.state().ProjectSaved);

    // Edits of every kind of control.
    program.type("EditRdc", "6,5");
    program.leave();
    program.type("EditLSInfo2", "Woofer ");
    // The key event carries its text "ä", so a non-ASCII character goes through save and open.
    QTest::sendKeyEvent(QTest::Click, program.edit("EditLSInfo2"), Qt::Key_Adiaeresis,
                        QStringLiteral("ä"), Qt::NoModifier);
    program.leave();
    program.control<QCheckBox>("CBAK")->click();
    auto* profile = program.control<QComboBox>("CBKontur");
    profile->setFocus();
    // The combo box gets the focus before its index changes and then loses it, so the change goes
    // through the same leave path as the edit boxes.
    profile->setCurrentIndex(3);
    program.leave();
    typeIntoGrid(program, 3, 3, "0,33");
    // Moving the focus to another control with a mouse reason ends the grid edit; processing
    // events delivers that focus change.
    program.control<QCheckBox>("CBohneFW")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // No box: none of these values failed the check.
    QVERIFY(program.boxes.shown.isEmpty());
    program.trigger("DateiSpeichern");
    // Still only the dialog from the first Open, so Save wrote in place.
    QCOMPARE(program.dialogs.shown.size(), 1); // saved in place
    QVERIFY(program.state().ProjectSaved);
    const QStringList saved = controls(program.state().form);
    QVERIFY(saved.contains("EditRdc=6.5"));
    QVERIFY(saved.contains("FWGrid[3,3]=0.33"));
    QVERIFY(saved.contains("CBKontur=3"));

    // A change that is not saved, then the project again.
    changeSomething(program, "Editfs", "33");
    program.boxes.answers = {Answer::No};
    program.dialogs.answers = {path};
    // "No" drops the unsaved change, and the same file is opened again.
    program.trigger("DateiOeffnen");
    QCOMPARE(controls(program.state().form), saved);
    QVERIFY(!program.main().formEdited()); // the widgets show it too
    QCOMPARE(program.edit("Editfs")->text(), QStringLiteral("50"));
    QCOMPARE(program.edit("EditLSInfo2")->text(), QStringLiteral("Woofer ä"));
    QVERIFY(program.state().ProjectSaved);
}

void FileMenuTest::openOfAProjectFromTheCommandLineTool() {
    StartedProgram program;
    const QStringList startUp = controls(program.state().form);
    const QString path = makeFolder(program, "cli") + "/fresh.vmx";
    QProcess sim;
    // VELMORA_SIM is the path of the command-line tool; the test allows up to 60 seconds for it to
    // write the project.
    sim.start(QStringLiteral(VELMORA_SIM), {"new", path});
    QVERIFY(sim.waitForFinished(60000));
    QCOMPARE(sim.exitCode(), 0);

    changeSomething(program);
    program.boxes.answers = {Answer::No};
    program.dialogs.answers = {path};
    program.trigger("DateiOeffnen");
    // Only the save question appeared; the check after opening raised no box of its own.
    QCOMPARE(program.boxes.texts(), QStringList{Question}); // the check found nothing
    QVERIFY(program.state().InputsValid);
    QVERIFY(program.state().ProjectSaved);
    QCOMPARE(program.main().windowTitle(), caption(path));
    // Opening a project also sets the driver file name to that project.
    QCOMPARE(QString::fromStdString(program.state().DriverFileName), path);
    // The tool saves the start-up state of the form: the window shows it again.
    QCOMPARE(controls(program.state().form), startUp);
    // 0.71 is the start-up value, which replaced the 0.8 typed before the Open.
    QCOMPARE(program.edit("EditQms")->text(), QStringLiteral("0.71"));
}

// Plotoptionen: places, outer sizes and states of the windows, and the main window's place;
// a size missing from the file keeps the window's current one, a huge one is kept on the
// desktop.
void FileMenuTest::openPlacesSizesAndStatesTheWindows() {
    StartedProgram program;
    const QString path = writeProject(program.home() + "/placed.vmx", [](model::FormState& f) {
        // The fields are left, top, height, width, state. For example, {30, 40, 300, 500} gives a
        // frame at (30, 40) that is 500 wide and 300 high.
        f.windows["Zel"] = {30, 40, 300, 500, model::WindowState::Minimised};
        f.windows["Ausl"] = {60, 70, 280, 440, model::WindowState::Normal};
        // A size of 900000 must be brought back onto the desktop; it is only checked to stay under
        // 100000.
        f.windows["Znorm"] = {10, 20, 900000, 900000, model::WindowState::Maximised};
        // Main has a zero size; only its place is checked.
        f.windows["Main"] = {25, 15, 0, 0, model::WindowState::Normal};
    });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    for (const char* key : {"SPLHeight=", "SPLWidth="}) {
        const qsizetype at = bytes.indexOf(key);
        QVERIFY(at >= 0);
        // Removes the whole line from the key to the end of its CRLF. indexOf("\r\n", at) + 2 - at
        // is the line's length including the terminator.
        bytes.remove(at, bytes.indexOf("\r\n", at) + 2 - at);
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const ui::Windows& w = program.windows();
    w.spl->resize(450, 270);
    // The size is read back rather than taking 450 by 270, because the window system can adjust a
    // resize; the Open must leave it as it is.
    const QSize splSize = w.spl->size();

    program.dialogs.answers = {path};
    program.trigger("DateiOeffnen");
    // Processing events lets the moves, resizes and state changes take effect before the geometry
    // is read.
    QCoreApplication::processEvents();

    QVERIFY(w.zel->isMinimized());
    QCOMPARE(w.zel->frameGeometry().topLeft(), QPoint(30, 40));
    QCOMPARE(w.zel->frameGeometry().size(), QSize(500, 300));
    QVERIFY(!w.ausl->isMinimized());
    QCOMPARE(w.ausl->frameGeometry(), QRect(60, 70, 440, 280));
    QVERIFY(w.znorm->width() < 100000 && w.znorm->height() < 100000);
    QCOMPARE(w.spl->size(), splSize);
    QCOMPARE(program.main().frameGeometry().topLeft(), QPoint(25, 15));

    // Saved again, the same places come back.
    program.dialogs.answers = {program.home() + "/again.vmx"};
    program.trigger("DateiSpeichernUnter");
    files::IniFile ini;
    ini.load((program.home() + "/again.vmx").toStdString());
    QCOMPARE(ini.readInteger("Plotoptionen", "ZelLeft", -1), 30);
    // ZelWS holds 1 for the minimised Zel window; the others read back the place and size the file
    // gave.
    QCOMPARE(ini.readInteger("Plotoptionen", "ZelWS", -1), 1);
    QCOMPARE(ini.readInteger("Plotoptionen", "AuslWidth", -1), 440);
    QCOMPARE(ini.readInteger("Plotoptionen", "MainLeft", -1), 25);
}

// "Aktuell": open project and save as write the project's folder, open driver2 the driver
// file's, open driver1 nothing; every dialog starts there.
void FileMenuTest::dialogFoldersFollowTheRememberedFolder() {
    StartedProgram program;
    const QString projects = makeFolder(program, "projects");
    const QString drivers = makeFolder(program, "drivers");
    const QString project = writeProject(projects + "/box.vmx");
    const QString driver = writeProject(drivers + "/driver.vmx", [](model::FormState& f) {
        f.EditRdc = "4";
        f.EditLSInfo = "Tweeter";
    });
    // Answers in order: Open project, driver 1, Open project, driver 2. The last Open has nothing
    // queued and is cancelled, but it is still recorded with its folder.
    program.dialogs.answers = {project, driver, project, driver};
    program.trigger("DateiOeffnen");
    QCOMPARE(aktuell(program), projects + "/");

    // The button on the driver page triggers the menu entry.
    program.control<QPushButton>("BtnTreiber1Oeffnen")->click();
    QCoreApplication::processEvents();
    QCOMPARE(program.edit("EditRdc")->text(), QStringLiteral("4"));
    QCOMPARE(program.edit("EditLSInfo")->text(), QStringLiteral("Tweeter"));
    // Driver 1's file leaves driver 2's value at 8.
    QCOMPARE(program.edit("EditRdc2")->text(), QStringLiteral("8"));
    QCOMPARE(QString::fromStdString(program.state().DriverFileName), driver);
    QCOMPARE(QString::fromStdString(program.state().ProjectFileName), project);
    // Opening driver 1 does not change the remembered folder.
    QCOMPARE(aktuell(program), projects + "/");
    // Taking over driver 1 counts as a change to the project.
    QVERIFY(!program.state().ProjectSaved);

    // "No" answers the question raised because the driver-1 load left the project unsaved.
    program.boxes.answers = {Answer::No};
    program.trigger("DateiOeffnen");
    program.trigger("Treiber2Oeffnen");
    QCOMPARE(aktuell(program), drivers + "/");
    program.dialogs.answers = {};
    program.boxes.answers = {Answer::No};
    program.trigger("DateiOeffnen");

    QStringList folders;
    for (const AnsweringDialogs::Shown& shown : program.dialogs.shown)
        folders << shown.request.title + " in " + shown.request.folder;
    // The first dialog starts in the documents folder, which has no trailing slash; the others
    // start in the remembered folders, which have one.
    QCOMPARE(folders,
             (QStringList{
                 "Open project in " + QString::fromStdString(program.state().DocumentsFolder),
                 "Open driver1 in " + projects + "/",
                 "Open project in " + projects + "/",
                 "Open driver2 in " + projects + "/",
                 "Open project in " + drivers + "/",
             }));
    for (const AnsweringDialogs::Shown& shown : program.dialogs.shown) {
        QVERIFY(!shown.save);
        QCOMPARE(shown.request.filter, QStringLiteral("*.vmx (*.vmx)"));
        QCOMPARE(shown.request.defaultSuffix, QStringLiteral("vmx"));
    }
}

void FileMenuTest::driver2TakesSectionLautsprecherOfAnyProject() {
    StartedProgram program;
    QVERIFY(program.active());
    const QString folder = makeFolder(program, "d");
    // Only a DC resistance in "Lautsprecher".
    const QString bare = folder + "/bare.vmx";
    files::IniFile ini;
    // Written directly as an ini file, without the project file layer, so the section holds this
    // one key and nothing else.
    ini.writeString("Lautsprecher", "Gleichstromwiderstand", "6");
    QVERIFY(ini.save(bare.toStdString()).empty());
    // Driver 2 of this project differs from its driver 1.
    const QString full = writeProject(folder + "/full.vmx", [](model::FormState& f) {
        f.EditRdc = "5";
        f.Editfs = "40";
        f.EditRdc2 = "7";
        f.Editfs2 = "90";
    });

    // Driver 1's Z1k is changed to 9 first, so the check below can show that loading driver 2
    // leaves driver 1 alone.
    program.type("EditZ1k", "9");
    program.leave();
    auto* choice = program.control<ui::RadioGroup>("RGTreiber2");
    // The click lands 8 pixels from the left, halfway down item 2, which selects ValuesFromList.
    QTest::mouseClick(choice->itemButton(2), Qt::LeftButton, {},
                      QPoint(8, choice->itemButton(2)->height() / 2));
    QCoreApplication::processEvents();
    QCOMPARE(program.state().form.RGTreiber2, engine::Driver2Mode::ValuesFromList);
    const std::string projectName = program.state().ProjectFileName;
    const QString title = program.main().windowTitle();

    program.dialogs.answers = {bare};
    program.control<QPushButton>("BtnTreiber2Oeffnen")->click();
    QCoreApplication::processEvents();
    QCOMPARE(program.dialogs.titles(), QStringList{"Open driver2"});
    QCOMPARE(program.edit("EditRdc2")->text(), QStringLiteral("6"));
    // With only the DC resistance in the file, both impedance boxes show its 6, and fs2 and Stk2
    // show 100 and 1.
    QCOMPARE(program.edit("EditZ1k2")->text(), QStringLiteral("6"));
    QCOMPARE(program.edit("EditZ10k2")->text(), QStringLiteral("6"));
    QCOMPARE(program.edit("Editfs2")->text(), QStringLiteral("100"));
    QCOMPARE(program.edit("EditStk2")->text(), QStringLiteral("1"));
    QCOMPARE(program.edit("EditZ1k")->text(), QStringLiteral("9")); // driver 1 untouched
    QCOMPARE(QString::fromStdString(program.state().form.EditZ1k2), QStringLiteral("6"));
    QCOMPARE(program.state().form.RGTreiber2, engine::Driver2Mode::ValuesFromList);
    // The project name and caption stay as they were; only DriverFileName follows the driver file.
    QCOMPARE(program.state().ProjectFileName, projectName);
    QCOMPARE(program.main().windowTitle(), title);
    QCOMPARE(QString::fromStdString(program.state().DriverFileName), bare);
    QCOMPARE(aktuell(program), folder + "/");
    QVERIFY(!program.state().ProjectSaved);
    QVERIFY(program.boxes.shown.isEmpty());

    program.dialogs.answers = {full};
    program.trigger("Treiber2Oeffnen");
    // Driver 2 takes full.vmx's driver 1 values (5 and 40), not that file's own driver 2 values (7
    // and 90).
    QCOMPARE(program.edit("EditRdc2")->text(), QStringLiteral("5"));
    QCOMPARE(program.edit("Editfs2")->text(), QStringLiteral("40"));
    QCOMPARE(program.edit("EditZ1k2")->text(), QStringLiteral("8")); // as the file wrote it
    // Driver 1 keeps its own resistance of 8.
    QCOMPARE(program.edit("EditRdc")->text(), QStringLiteral("8"));

    // Cancelled: nothing changes.
    const QStringList before = controls(program.state().form);
    // No answer is queued, so this dialog is cancelled.
    program.trigger("Treiber2Oeffnen");
    QCOMPARE(controls(program.state().form), before);
}

void FileMenuTest::viewersAndF1HandTheirFileToTheDesktop() {
    StartedProgram program;
    QVERIFY(program.active());
    program.trigger("Konturlisten1");
    program.trigger("Frequenzgnge1");
    QTest::keyClick(&program.main(), Qt::Key_F1);
    // The viewer records each path handed to the desktop, in order: the two viewer files from the
    // data folder, then the manual next to the executable for F1.
    QCOMPARE(program.viewer.opened,
             (QStringList{program.dataFolder() + "/contour.txt", program.dataFolder() + "/data.txt",
                          QCoreApplication::applicationDirPath() + "/Velmora7Manual.pdf"}));
    QVERIFY(program.boxes.shown.isEmpty()); // a missing data.txt is not reported
}

// Without a program for the file the user learns where it is, to open it by hand.
void FileMenuTest::aFileTheDesktopCannotOpenIsNamedInAMessage() {
    StartedProgram program;
    QVERIFY(program.active());
    // With handles false, the viewer reports that it cannot open the files, so each file must
    // produce a message.
    program.viewer.handles = false;
    program.trigger("Konturlisten1");
    program.trigger("Frequenzgnge1");
    QTest::keyClick(&program.main(), Qt::Key_F1);
    const QStringList texts = program.boxes.texts();
    QCOMPARE(texts.size(), 3);
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(texts[i].startsWith("No program of this desktop opens this file."),
                 qPrintable(texts[i]));
        // `opened` still lists the paths in order, and each message ends with the path it belongs
        // to.
        QVERIFY2(texts[i].endsWith(program.viewer.opened[i]), qPrintable(texts[i]));
    }
}

// The real dialog: a read-only file is refused with a word, an existing one is replaced only
// after the question.
void FileMenuTest::qtSaveDialogRefusesReadOnlyAndAsksBeforeReplacing() {
    QTemporaryDir folder;
    const QString locked = folder.path() + "/locked.vmx";
    const QString existing = folder.path() + "/existing.vmx";
    for (const QString& path : {locked, existing}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The owner may only read the file, so a save dialog that refuses read-only files must refuse
    // it.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    QStringList boxes;
    // Answers whatever box comes up over the dialog.
    std::function<void()> answerBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answerBox);
            return;
        }
        boxes << box->text();
        // The replace question has a Yes button; the read-only notice is closed with accept.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            box->accept();
    };
    // saveFileName blocks in the dialog's own event loop; a zero-time timer runs this code once
    // that loop is running.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // answerBox is scheduled before accept, because accept opens the box and runs its loop
        // before returning.
        QTimer::singleShot(0, answerBox);
        dialog->selectFile(locked);
        static_cast<QDialog*>(dialog)->accept(); // refused: the dialog stays
        QVERIFY(dialog->isVisible());
        QTimer::singleShot(0, answerBox);
        dialog->selectFile(existing);
        static_cast<QDialog*>(dialog)->accept();
    });
    ui::QtFileDialogs dialogs;
    ui::FileDialogs::Request request;
    request.title = SaveAsTitle;
    request.folder = folder.path();
    request.filter = QStringLiteral("VMX-Datei (*.vmx)");
    request.defaultSuffix = QStringLiteral("vmx");
    request.confirmOverwrite = true;
    request.refuseReadOnly = true;
    // Returns only after the scripted code has accepted the second file.
    const QString chosen = dialogs.saveFileName(nullptr, request);
    QCOMPARE(chosen, existing);
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].contains("read-only"), qPrintable(boxes[0]));
    QVERIFY2(boxes[1].contains("existing.vmx"), qPrintable(boxes[1]));
    // Gives the write bit back so the temporary folder can be removed.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A folder name typed into the name box (here a read-only folder) is entered: no file
// "archive.vmx" is chosen and no read-only word comes up; a file chosen there is returned.
void FileMenuTest::qtDialogsEnterATypedFolder_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save as") << true;
}

void FileMenuTest::qtDialogsEnterATypedFolder() {
    QFETCH(bool, save);
    QTemporaryDir folder;
    const QString archive = folder.path() + "/archive";
    QVERIFY(QDir().mkdir(archive));
    // The owner may list and enter the folder but not write to it, which makes it a read-only
    // folder.
    QVERIFY(QFile::setPermissions(archive, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QStringList boxes;
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // A box over the dialog would be a fault: answered, so that the test goes on.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->accept();
            }
        });
        // The name box is found by its object name in Qt's widget-based file dialog; QVERIFY stops
        // the lambda if it is not there.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("archive"));
        static_cast<QDialog*>(dialog)->accept();
        // Processing events lets the change of folder take effect before directory() is read.
        QCoreApplication::processEvents();
        shownFolder = dialog->directory().absolutePath();
        // If the dialog is still open after entering the folder, "box" is chosen there, and the
        // default suffix makes it box.vmx.
        if (dialog->isVisible()) {
            name->setText(QStringLiteral("box"));
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    ui::QtFileDialogs dialogs;
    ui::FileDialogs::Request request;
    request.title = save ? SaveAsTitle : QStringLiteral("Open project");
    request.folder = folder.path();
    request.filter = save ? QStringLiteral("VMX-Datei (*.vmx)") : QStringLiteral("*.vmx (*.vmx)");
    request.defaultSuffix = QStringLiteral("vmx");
    request.confirmOverwrite = save;
    request.refuseReadOnly = save;
    const QString chosen =
        save ? dialogs.saveFileName(nullptr, request) : dialogs.openFileName(nullptr, request);
    // Write permission is given back before the checks, so a failing check cannot leave the
    // temporary folder unremovable.
    QFile::setPermissions(archive,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    QCOMPARE(shownFolder, archive);
    QCOMPARE(chosen, archive + "/box.vmx");
}

#include "FileMenuTest.moc"

// Returns a new test object without a parent.
QObject* makeFileMenuTest() {
    return new FileMenuTest;
}
