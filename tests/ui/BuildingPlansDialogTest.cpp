// The dialog of the building plans: opened from the file menu with the project's values, the
// cut list following the section, bad values and a refused project refused with a message,
// and the files written into the folder the dialog answers.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>

#include "BuildingPlansDialog.h"
#include "PlanFiles.h"
#include "PlanPreview.h"
#include "StartedProgram.h"

namespace {

ui::BuildingPlansDialog* openDialog(const StartedProgram& program) {
    program.trigger("BuildingPlans");
    return program.main().findChild<ui::BuildingPlansDialog*>(QStringLiteral("BuildingPlansForm"));
}

template <typename T> T* child(const QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QLatin1String(name));
}

// The cut list as the dialog's table shows it, one "part|count|length|width|thickness|note"
// line per row.
QStringList tableRows(const QTableWidget* table) {
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        rows << cells.join('|');
    }
    return rows;
}

QStringList expectedRows(const plans::HornPlan& plan) {
    QStringList rows;
    for (const plans::CutListRow& cut : plans::CutList(plan))
        rows << QStringList{QString::fromStdString(cut.part),
                            QString::number(cut.count),
                            QString::number(cut.lengthMm, 'f', 1),
                            QString::number(cut.widthMm, 'f', 1),
                            QString::number(cut.thicknessMm, 'f', 1),
                            QString::fromStdString(cut.note)}
                    .join('|');
    return rows;
}

QStringList allPlanFiles() {
    QStringList names;
    for (const char* name : plans::PlanFileNames)
        names << QString::fromLatin1(name);
    return names;
}

QStringList planFilesIn(const QString& folder) {
    QStringList present;
    for (const QString& name : allPlanFiles())
        if (QFile::exists(folder + "/" + name))
            present << name;
    return present;
}

} // namespace

class BuildingPlansDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheFileMenuWithTheProjectsValues();
    void cutListFollowsTheSection();
    void badValuesAndARefusedProjectWriteNothing();
    void writeFilesGoesIntoTheAnsweredFolder();
};

void BuildingPlansDialogTest::opensFromTheFileMenuWithTheProjectsValues() {
    StartedProgram program;
    // In the group of the measurements and the driver fit, after the fit.
    QStringList names;
    for (QAction* a : program.main().findChild<QMenu*>(QStringLiteral("Datei1"))->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QVERIFY2(names.join(' ').contains("- ImportMeasurement ShowMeasurements ExportResponse "
                                      "DriverFit1 BuildingPlans - HTMLExport1 - Beenden1"),
             qPrintable(names.join(' ')));

    program.state().form.EditB = "41.5";
    program.state().ProjectSaved = true;
    const model::FormState formBefore = program.state().form;
    ui::BuildingPlansDialog* dialog = openDialog(program);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(child<QComboBox>(dialog, "CBPlanSection")->currentText(), QString("Rectangular"));
    auto* width = child<QLineEdit>(dialog, "EditPlanWidth");
    QCOMPARE(width->text(), QString("415"));
    QVERIFY(width->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog, "EditPlanBoard")->text(), QString("18"));
    QCOMPARE(child<QComboBox>(dialog, "CBPlanPaper")->currentText(), QString("A4"));
    QVERIFY(child<QLabel>(dialog, "LabelPlanPreviewNote")->text().contains("not to scale"));
    QCOMPARE(child<QLabel>(dialog, "LabelPlanError")->text(), QString());
    QVERIFY(child<QLabel>(dialog, "LabelPlanError")->isHidden());

    // The plan of the model's horn, shown in the preview and the texts.
    QVERIFY(dialog->plan());
    const plans::HornPlan& plan = *dialog->plan();
    QCOMPARE(plan.request.widthMm, 415.0);
    QCOMPARE(plan.request.boardMm, 18.0);
    QVERIFY(std::abs(plan.lengthMm - std::stod(formBefore.Editl1) * 1000) < 1e-6);
    QVERIFY(child<ui::PlanPreview>(dialog, "PlanPreview")->plan());
    const QString sizes = child<QLabel>(dialog, "LabelPlanSizes")->text();
    QVERIFY2(sizes.contains(QString::number(plan.lengthMm, 'f', 1) + " mm") &&
                 sizes.contains(QString::number(plan.arcLengthMm, 'f', 1) + " mm"),
             qPrintable(sizes));
    QCOMPARE(tableRows(child<QTableWidget>(dialog, "GridPlanCutList")), expectedRows(plan));
    // The check ran on a copy: the project is as it was.
    QVERIFY(program.state().form == formBefore);
    QVERIFY(program.state().ProjectSaved);

    // Opened again, the width follows the model's mouth width; the other choices stay.
    dialog->close();
    child<QLineEdit>(dialog, "EditPlanBoard")->setText("12");
    program.state().form.EditB = "30";
    QCOMPARE(openDialog(program), dialog);
    QCOMPARE(width->text(), QString("300"));
    QCOMPARE(dialog->plan()->request.widthMm, 300.0);
    QCOMPARE(dialog->plan()->request.boardMm, 12.0);
}

void BuildingPlansDialogTest::cutListFollowsTheSection() {
    StartedProgram program;
    ui::BuildingPlansDialog* dialog = openDialog(program);
    QVERIFY(dialog);
    auto* section = child<QComboBox>(dialog, "CBPlanSection");
    auto* width = child<QLineEdit>(dialog, "EditPlanWidth");
    auto* table = child<QTableWidget>(dialog, "GridPlanCutList");
    const struct {
        int index;
        plans::Section section;
        bool widthUsed;
    } cases[] = {
        {1, plans::Section::Square, false},
        {2, plans::Section::Round, false},
        {0, plans::Section::Rect, true},
    };
    QStringList seen;
    for (const auto& c : cases) {
        // A width that would be refused matters only for the rectangular section.
        width->setText("x");
        section->setCurrentIndex(c.index);
        QCOMPARE(width->isEnabled(), c.widthUsed);
        QCOMPARE(bool(dialog->plan()), !c.widthUsed);
        width->setText("250");
        QVERIFY(dialog->plan());
        QCOMPARE(dialog->plan()->request.section, c.section);
        const QStringList rows = tableRows(table);
        QCOMPARE(rows, expectedRows(*dialog->plan()));
        QVERIFY(!rows.isEmpty());
        seen << rows.join('\n');
    }
    // Each section its own parts.
    QVERIFY(seen[0] != seen[1] && seen[1] != seen[2] && seen[0] != seen[2]);
}

void BuildingPlansDialogTest::badValuesAndARefusedProjectWriteNothing() {
    StartedProgram program;
    QTemporaryDir target;
    ui::BuildingPlansDialog* dialog = openDialog(program);
    QVERIFY(dialog);
    auto* width = child<QLineEdit>(dialog, "EditPlanWidth");
    auto* board = child<QLineEdit>(dialog, "EditPlanBoard");
    auto* error = child<QLabel>(dialog, "LabelPlanError");
    const QString goodWidth = width->text();
    const struct {
        QString width;
        QString board;
        QString message;
    } cases[] = {
        {"abc", "18", "Enter the width in mm, a number above 0."},
        {"0", "18", "Enter the width in mm, a number above 0."},
        {"-40", "18", "Enter the width in mm, a number above 0."},
        {"", "18", "Enter the width in mm, a number above 0."},
        {"300mm", "18", "Enter the width in mm, a number above 0."},
        {goodWidth, "-1", "Enter the board thickness in mm, a number of 0 or more."},
        {goodWidth, "", "Enter the board thickness in mm, a number of 0 or more."},
    };
    for (const auto& c : cases) {
        width->setText(c.width);
        board->setText(c.board);
        QCOMPARE(error->text(), c.message);
        QVERIFY(error->isVisible());
        QVERIFY(!dialog->plan());
        QCOMPARE(child<QTableWidget>(dialog, "GridPlanCutList")->rowCount(), 0);
        program.boxes.clear();
        program.dialogs.answers = {target.path()};
        child<QPushButton>(dialog, "BtnPlanWrite")->click();
        QCOMPARE(program.boxes.texts(), QStringList{c.message});
        QVERIFY(program.dialogs.shown.isEmpty());
    }
    // A comma counts as the point, and a board of 0 is a plan too.
    width->setText("312,5");
    board->setText("0");
    QVERIFY(dialog->plan());
    QCOMPARE(dialog->plan()->request.widthMm, 312.5);

    // A hyperbolic horn whose throat is wider than its mouth: the input check refuses the
    // project (and would make it exponential, in the model only on a run).
    program.state().form.CBKontur = engine::HornProfile::Hyperbolic;
    program.state().form.EditAh = "100000";
    const model::FormState refused = program.state().form;
    openDialog(program);
    QVERIFY(!dialog->plan());
    QVERIFY2(error->text().startsWith("The input check refuses the project") &&
                 error->text().contains("Throat area"),
             qPrintable(error->text()));
    program.boxes.clear();
    program.dialogs.answers = {target.path()};
    child<QPushButton>(dialog, "BtnPlanWrite")->click();
    QCOMPARE(program.boxes.texts(), QStringList{error->text()});
    QVERIFY(program.dialogs.shown.isEmpty());
    QVERIFY(program.state().form == refused);
    QVERIFY(QDir(target.path()).isEmpty());
}

void BuildingPlansDialogTest::writeFilesGoesIntoTheAnsweredFolder() {
    StartedProgram program;
    QTemporaryDir target;
    QTemporaryDir probe;
    const QString folder = target.path() + "/plans";
    ui::BuildingPlansDialog* dialog = openDialog(program);
    QVERIFY(dialog && dialog->plan());
    auto* write = child<QPushButton>(dialog, "BtnPlanWrite");

    // Cancelled: nothing written, no message.
    write->click();
    QCOMPARE(program.dialogs.shown.size(), 1);
    QVERIFY(program.dialogs.shown[0].folder);
    QVERIFY(program.boxes.shown.isEmpty());

    // What the writer does with this plan elsewhere, the dialog must do in the folder.
    const std::string writerError =
        plans::WritePlanFiles(*dialog->plan(), probe.path().toStdString(), "new");
    program.dialogs.answers = {folder};
    write->click();
    QCOMPARE(program.dialogs.shown.size(), 2);
    QCOMPARE(program.boxes.shown.size(), 1);
    const AnsweringBoxes::Shown& box = program.boxes.shown[0];
    QVERIFY2(box.text.contains(folder), qPrintable(box.text));
    if (writerError.empty()) {
        QCOMPARE(planFilesIn(folder), allPlanFiles());
        QFile csv(folder + "/cutlist.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().toStdString(), plans::CutListCsv(plans::CutList(*dialog->plan())));
        QVERIFY(box.caption != "Error");
    } else {
        QCOMPARE(box.caption, QString("Error"));
        QVERIFY2(box.text.startsWith("The building plans could not be written into " + folder),
                 qPrintable(box.text));
        QCOMPARE(planFilesIn(folder), QStringList());
    }

    // The next time the dialog starts in the folder last written into.
    write->click();
    QCOMPARE(program.dialogs.shown.size(), 3);
    QCOMPARE(program.dialogs.shown[2].request.folder, folder);

    // A folder that cannot be made (a file is in the way): the error names it.
    QFile blocker(target.path() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = blocker.fileName() + "/plans";
    program.boxes.clear();
    program.dialogs.answers = {blocked};
    write->click();
    QCOMPARE(program.boxes.shown.size(), 1);
    QCOMPARE(program.boxes.shown[0].caption, QString("Error"));
    QVERIFY2(program.boxes.shown[0].text.startsWith(
                 "The building plans could not be written into " + blocked),
             qPrintable(program.boxes.shown[0].text));
}

#include "BuildingPlansDialogTest.moc"

QObject* makeBuildingPlansDialogTest() {
    return new BuildingPlansDialogTest;
}
