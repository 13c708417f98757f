// Start-up of the window set: folders, files, window set and placement, the English texts.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "AboutBox.h"
#include "EnglishTexts.h"
#include "ParamForm.h"
#include "PlotWindow.h"
#include "RadioGroup.h"
#include "SketchWindow.h"
#include "StartedProgram.h"
#include "Translator.h"

// Each private slot is one test case run by QTest::qExec; the slot ending in _data is not a test
// itself but supplies the rows for the slot of the same name without that suffix.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesDataFolderAndEmptyContourList();
    void dataFolderThatCannotBeCreatedIsReported();
    void runsWithoutDataFolderSayOnceWhereTablesWereNotWritten();
    void settingsFileThatCannotBeReadReadsAsDefaults();
    void settingsFileThatCannotBeReadReadsAsDefaults_data();
    void everyControlOfTheModelHasItsWidget();
    void everyEnglishTextIsInPlace();
    void noControlIsLeftWithoutText();
    void windowSetHasItsCaptionsSizesAndPlaces();
};

// Because the constructor cleared XDG_DATA_HOME, the data folder in the state must equal the path
// StartedProgram derives from HOME.
void StartupTest::firstStartCreatesDataFolderAndEmptyContourList() {
    StartedProgram program;
    QVERIFY(program.boxes.shown.isEmpty());
    QCOMPARE(QString::fromStdString(program.state().DataFolder), program.dataFolder());
    QVERIFY(QFileInfo(program.dataFolder()).isDir());
    // Start-up alone creates the folder and contour.txt but writes no settings file.
    QVERIFY(!QFile::exists(program.dataFolder() + "/Velmora.ini"));
    const QFileInfo contour(program.dataFolder() + "/contour.txt");
    QVERIFY(contour.exists());
    QCOMPARE(contour.size(), 0);
    QCOMPARE(QString::fromStdString(program.state().ProjectFileName),
             program.home() + "/Documents/new.vmx");
    QVERIFY(program.state().ProjectSaved);
    QVERIFY(program.state().InputsValid);
    QVERIFY(!program.control<QToolButton>("BtnClear")->isEnabled());
    QVERIFY(!program.control<QAbstractButton>("BtnRefresh")->isEnabled());
    QCOMPARE(program.windows().about->versionLabel(), QStringLiteral("Velmora 7.0.148\n"));
}

void StartupTest::dataFolderThatCannotBeCreatedIsReported() {
    // A regular file where the data folder's parent should be.
    StartedProgram program([](const QString& home) {
        // A directory cannot be made below a regular file, so pointing XDG_DATA_HOME at
        // blocker/share leaves the data folder impossible to create.
        QFile blocker(home + "/blocker");
        // A failing QVERIFY inside the lambda returns only from the lambda; the failure is still
        // recorded and start-up goes on.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        qputenv("XDG_DATA_HOME", (home + "/blocker/share").toLocal8Bit());
    });
    // Exactly one box: the folder problem is reported once and does not stop start-up.
    QCOMPARE(program.boxes.shown.size(), 1);
    QCOMPARE(program.boxes.shown[0].caption, QStringLiteral("Notice"));
    QVERIFY(program.boxes.shown[0].text.startsWith(QStringLiteral("Error 0xA1: the data folder ")));
    QVERIFY(program.boxes.shown[0].text.contains(program.home() + "/blocker/share"));
    // Start-up went on.
    QVERIFY(program.main().isVisible());
    QCOMPARE(program.control<QComboBox>("CBPosi")->currentText(), QStringLiteral("Half space"));
    // Unset so later tests in the same process do not inherit the blocked path.
    qunsetenv("XDG_DATA_HOME");
}

// Runs go on without a data folder: the plots are drawn, the tables are lost, and the
// program says once where they could not be written, not on every run.
void StartupTest::runsWithoutDataFolderSayOnceWhereTablesWereNotWritten() {
    QString blocked;
    StartedProgram program([&](const QString& home) {
        QFile blocker(home + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocked = home + "/blocker/share/Velmora";
        qputenv("XDG_DATA_HOME", (home + "/blocker/share").toLocal8Bit());
    });
    // Unset right after construction; the runs below still use the blocked folder chosen at
    // start-up, as the expected messages show.
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(program.active());
    QCOMPARE(program.boxes.shown.size(), 1); // "Error 0xA1: …"

    // The first run tries to write both contour.txt and data.txt and reports both failures in one
    // notice.
    program.pressF9();
    QCOMPARE(program.boxes.shown.size(), 2);
    QCOMPARE(program.boxes.shown[1].caption, QStringLiteral("Notice"));
    QCOMPARE(program.boxes.shown[1].text,
             QStringLiteral("Could not write %1/contour.txt: Not a directory\n"
                            "Could not write %1/data.txt: Not a directory\n"
                            "Nothing was written; the previous files are as they were.")
                 .arg(blocked));
    // The run itself still succeeds: slot 0 is filled, ColourSlot moves on to 1 and the parameter
    // memo gets its text, so only the files are lost.
    QVERIFY(program.state().slotFilled(0));
    QCOMPARE(program.state().ColourSlot, 1);
    QVERIFY(program.windows().param->memo1()->toPlainText().startsWith("Cms = "));

    // A second run fills slot 1 but adds no box, which is what keeps the count at 2.
    program.pressF9();
    QCOMPARE(program.boxes.shown.size(), 2);
    QVERIFY(program.state().slotFilled(1));
}

void StartupTest::settingsFileThatCannotBeReadReadsAsDefaults_data() {
    // One row puts a folder named Velmora.ini in place of the file, the other a file of binary
    // bytes.
    QTest::addColumn<bool>("folder");
    QTest::newRow("folder in its place") << true;
    QTest::newRow("binary junk") << false;
}

// Velmora.ini that is a folder or junk: start-up, the options and a run work with the
// defaults (colour slot advancing, no live preview).
void StartupTest::settingsFileThatCannotBeReadReadsAsDefaults() {
    QFETCH(bool, folder);
    // The hook creates the data folder itself so that Velmora.ini exists before start-up reads it.
    StartedProgram program([&](const QString& home) {
        const QString data = home + "/.local/share/Velmora";
        QVERIFY(QDir().mkpath(data));
        if (folder) {
            // Creating Velmora.ini/x makes Velmora.ini a non-empty folder; return then leaves the
            // lambda before the junk file is written.
            QVERIFY(QDir().mkpath(data + "/Velmora.ini/x"));
            return;
        }
        QFile junk(data + "/Velmora.ini");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        QByteArray bytes;
        // 70000 bytes from a fixed formula, so every run writes the same content.
        for (int i = 0; i < 70000; ++i)
            bytes.append(static_cast<char>((i * 7919 + i / 13) & 0xFF));
        junk.write(bytes);
    });
    QVERIFY(program.active());
    // No box either at start-up or after the run: the unreadable file is silently read as
    // defaults.
    QVERIFY(program.boxes.shown.isEmpty());
    program.pressF9();
    QVERIFY(program.boxes.shown.isEmpty());
    QVERIFY(program.state().slotFilled(0));
    QCOMPARE(program.state().ColourSlot, 1);
    // countLines counts CR LF pairs, so data.txt must end exactly 77 lines that way; -1 would mean
    // the file could not be read.
    QCOMPARE(countLines(program.dataFolder() + "/data.txt"), 2 + 75);
}

// unboundNames lists model controls that have no widget; joining them into the failure text shows
// which ones are missing. Each fixed name in the loop below must also resolve to a widget through
// the binding, and that name becomes the failure message.
void StartupTest::everyControlOfTheModelHasItsWidget() {
    StartedProgram program;
    const std::vector<std::string> unbound = program.main().binding().unboundNames();
    QStringList names;
    for (const std::string& name : unbound)
        names << QString::fromStdString(name);
    QVERIFY2(names.isEmpty(), qPrintable(names.join(", ")));
    for (const char* name :
         {"DE", "TreiberTab", "HornTab", "FWTab", "AchsenTab", "GroupBox7", "GroupBox6",
          "GroupBox2", "GroupBox8", "GroupBox3", "GroupBox4", "ButtonStart", "ProgressBar1",
          "BtnClear", "BtnRefresh", "Evo0Image", "Evo1Image", "Evo2Image", "Evo3Image"})
        QVERIFY2(program.main().binding().widget(name), name);
}

// Every row of the text table shows its text after start-up, except the hints that the
// first input check rewrites for a front-loaded horn.
void StartupTest::everyEnglishTextIsInPlace() {
    StartedProgram program;
    // For these three boxes the first input check replaces the hint at start-up, so the expected
    // text comes from this table instead of the text table.
    const QHash<QString, QString> rewrittenByCheck = {
        {"EditAbst", "Distance mic -> hornmouth"},
        {"EditdL", "Difference bassreflex port - hornmouth"},
        {"EditdL2", "Difference cone 2 - hornmouth"},
    };
    const auto resolve = [&](const QString& target) { return program.windows().find(target); };
    QStringList wrong;
    for (const ui::TextRow& row : ui::EnglishTexts()) {
        const QString target = QString::fromLatin1(row.target);
        QString expected = QString::fromUtf8(row.text);
        if (row.property == ui::TextProperty::Hint && rewrittenByCheck.contains(target))
            expected = rewrittenByCheck[target];
        // For a ShownItem row the expected value is what the same row reads as an Item, so the
        // test checks that the shown text equals the list entry at that index rather than a fixed
        // string.
        if (row.property == ui::TextProperty::ShownItem) {
            ui::TextRow item = row;
            item.property = ui::TextProperty::Item;
            expected = ui::Translator::read(item, resolve).value_or(QString());
        }
        const std::optional<QString> shown = ui::Translator::read(row, resolve);
        // A row that cannot be read counts as wrong and appears as <missing>; each entry names the
        // target, the property as a number and the index.
        if (!shown || *shown != expected)
            wrong << QStringLiteral("%1 (%2, %3): '%4' instead of '%5'")
                         .arg(target)
                         .arg(static_cast<int>(row.property))
                         .arg(row.index)
                         .arg(shown.value_or("<missing>"), expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    // Texts derived from the table after it was applied.
    QCOMPARE(program.edit("EditRdc2")->toolTip(), QStringLiteral("Voice coil DC-resistance"));
    QCOMPARE(program.edit("EditStk2")->toolTip(), QStringLiteral("Number driver 2"));
    QCOMPARE(program.control<QComboBox>("CBKontur")->currentText(), QStringLiteral("Parabolic"));
    QCOMPARE(program.control<QComboBox>("CBPosi")->currentText(), QStringLiteral("Half space"));
    QCOMPARE(program.control<QLabel>("Label31")->text(), QStringLiteral("ßFC"));
}

// Catches a control whose text the table forgot: the pages are built without the texts that
// Translate sets.
void StartupTest::noControlIsLeftWithoutText() {
    StartedProgram program;
    QWidget* client = program.main().centralWidget();
    QStringList empty;
    // Labels that show a picture are allowed to have no text.
    for (QLabel* label : client->findChildren<QLabel*>())
        if (label->pixmap().isNull() && label->text().isEmpty())
            empty << label->objectName();
    // Buttons with an icon are skipped, and so are buttons whose parent is an item view or a tab
    // bar, since those belong to those widgets rather than to the pages.
    for (QAbstractButton* button : client->findChildren<QAbstractButton*>())
        if (button->icon().isNull() && button->text().isEmpty() &&
            !qobject_cast<QAbstractItemView*>(button->parentWidget()) &&
            !qobject_cast<QTabBar*>(button->parentWidget()))
            empty << button->objectName();
    for (QGroupBox* box : client->findChildren<QGroupBox*>())
        if (box->title().isEmpty())
            empty << box->objectName();
    // Empty combo and list entries are reported as objectName[index].
    for (QComboBox* combo : client->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).isEmpty())
                empty << QStringLiteral("%1[%2]").arg(combo->objectName()).arg(i);
    for (QListWidget* list : client->findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().isEmpty())
                empty << QStringLiteral("%1[%2]").arg(list->objectName()).arg(i);
    // Each tab needs both a caption and a tool tip; the page's object name is reported.
    auto* pages = client->findChild<QTabWidget*>("DE");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->tabText(i).isEmpty() || pages->tabToolTip(i).isEmpty())
            empty << pages->widget(i)->objectName();
    // Goes one level deep, into the entries of each menu on the menu bar; separators have no text
    // and are skipped.
    for (QAction* menu : program.main().menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (!action->isSeparator() && action->text().isEmpty())
                empty << action->objectName();
    // Every window of the set, not only the main one, must have a caption.
    for (QWidget* window : program.windows().all())
        if (window->windowTitle().isEmpty())
            empty << window->objectName();
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(", ")));
}

void StartupTest::windowSetHasItsCaptionsSizesAndPlaces() {
    StartedProgram program;
    const ui::Windows& w = program.windows();
    QCOMPARE(w.main->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(w.main->centralWidget()->size(), QSize(559, 425));
    // Equal minimum and maximum sizes mean the main window cannot be resized.
    QCOMPARE(w.main->minimumSize(), w.main->maximumSize());
    const QStringList captions = {"Velmora",
                                  "Misc",
                                  "Info",
                                  "Cone amplitude [mm]",
                                  "Pmax in W",
                                  "Zel in Ohms",
                                  "Acoustic impedance in front of the cone",
                                  "SPL [dB]",
                                  "Priciple Sketch",
                                  "Options",
                                  "SPLmax in dB",
                                  "Acoustic Phase in degrees",
                                  "Electrical impedance phase in degrees",
                                  "Group delay in ms"};
    const std::vector<QWidget*> all = w.all();
    // The count is compared first, so the index loop below stays inside all and the captions list
    // must follow all()'s order.
    QCOMPARE(static_cast<int>(all.size()), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(all[static_cast<size_t>(i)]->windowTitle(), captions[i]);
    for (ui::PlotWindow* plot : w.plotsInClosingOrder())
        QCOMPARE(plot->size(), QSize(412, 233));
    QCOMPARE(w.skizze->size(), QSize(412, 233));

    // Placement uses frame geometry, so borders count, and neighbouring windows sit 2 pixels
    // apart. Example: param's top is main's frame height plus 2, and the sketch's top is spl's
    // height plus zel's height plus 4, one 2-pixel gap per window above it.
    const QRect main = w.main->frameGeometry();
    QCOMPARE(main.topLeft(), QPoint(0, 0));
    QCOMPARE(w.param->frameGeometry().topLeft(), QPoint(0, main.height() + 2));
    const QRect spl = w.spl->frameGeometry();
    QCOMPARE(spl.topLeft(), QPoint(main.width() + 2, 0));
    QCOMPARE(w.zel->frameGeometry().topLeft(), QPoint(spl.left(), spl.height() + 2));
    QCOMPARE(w.skizze->frameGeometry().topLeft(),
             QPoint(spl.left(), spl.height() + w.zel->frameGeometry().height() + 4));
    // These three plot windows start minimised.
    for (const QWidget* minimised : {w.phia, w.zelPhase, w.groupDelay})
        QVERIFY2(minimised->isMinimized(), qPrintable(minimised->objectName()));
}

#include "StartupTest.moc"

// main.cpp uses this factory to create the class without needing its header; the caller owns and
// deletes the object.
QObject* makeStartupTest() {
    return new StartupTest;
}
