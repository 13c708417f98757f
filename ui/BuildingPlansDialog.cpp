// The dialog "Building plans": the horn wall of the current project drawn for a chosen
// section, with its cut list, and the plan's files written into a folder.
#include "BuildingPlansDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "Contour.h"
#include "FileAttributes.h"
#include "FileDialogs.h"
#include "FormWidgets.h"
#include "InputCheck.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "NumberFormat.h"
#include "PlanFiles.h"
#include "PlanPreview.h"
#include "SettingsFile.h"
#include "SimulationInputBuilder.h"

namespace ui {

namespace {

// Used both as the window title and as the caption of the dialog's information boxes.
const QString Title = QStringLiteral("Building plans");
// "Verzeichnis" key of the folder the plans were last written into.
const char* const FolderKey = "Plans";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Millimetres with one decimal, e.g. 12.34 gives "12.3".
QString mm(double value) {
    return QString::number(value, 'f', 1);
}

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

// autoDefault is turned off so that Return in an edit box does not press Write or Close.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the form, then connects every input to updatePlan so any change redraws or refuses the
// plan. takeFromModel runs last, once all widgets and connections exist.
BuildingPlansDialog::BuildingPlansDialog(MainWindow& main, MessageBoxes& boxes,
                                         FileDialogs& dialogs)
    : QDialog(&main), m_main(main), m_boxes(boxes), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("BuildingPlansForm"));
    setWindowTitle(Title);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    int row = 0;
    // Puts the label, the box and an optional unit into the next grid row; row is captured by
    // reference and advances on each call.
    auto addRow = [&](const QString& label, QWidget* box, const QString& unit = {}) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(box, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, 2);
        ++row;
    };
    // In the order of plans::Section and plans::Paper.
    m_section =
        combo(this, "CBPlanSection",
              {QStringLiteral("Rectangular"), QStringLiteral("Square"), QStringLiteral("Round")});
    addRow(QStringLiteral("Section"), m_section);
    m_width = edit(this, "EditPlanWidth");
    m_width->setToolTip(QStringLiteral("The width of the rectangular section; the wall curve "
                                       "follows from the area divided by it."));
    addRow(QStringLiteral("Width"), m_width, QStringLiteral("mm"));
    m_board = edit(this, "EditPlanBoard");
    m_board->setText(QStringLiteral("18"));
    addRow(QStringLiteral("Board thickness"), m_board, QStringLiteral("mm"));
    m_paper = combo(this, "CBPlanPaper", {QStringLiteral("A4"), QStringLiteral("Letter")});
    addRow(QStringLiteral("Paper"), m_paper);
    grid->setColumnMinimumWidth(1, 160);
    // Column 3 is empty and takes the spare width, so the three used columns keep their natural
    // size.
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("LabelPlanError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #b00000"));
    // Takes room only while it has something to say.
    m_error->hide();
    layout->addWidget(m_error);

    m_preview = new PlanPreview(this);
    m_preview->setObjectName(QStringLiteral("PlanPreview"));
    layout->addWidget(m_preview, 2);
    auto* note = new QLabel(QStringLiteral("Preview, not to scale: the files are 1:1."), this);
    note->setObjectName(QStringLiteral("LabelPlanPreviewNote"));
    layout->addWidget(note);

    m_sizes = new QLabel(this);
    m_sizes->setObjectName(QStringLiteral("LabelPlanSizes"));
    m_sizes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_sizes);

    // The six columns match the six cells filled for each row in showPlan.
    m_cutList = new QTableWidget(0, 6, this);
    m_cutList->setObjectName(QStringLiteral("GridPlanCutList"));
    m_cutList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cutList->verticalHeader()->hide();
    m_cutList->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_cutList, 1);

    auto* buttons = new QHBoxLayout();
    m_write = button(this, "BtnPlanWrite", QStringLiteral("&Write files…"));
    auto* close = button(this, "BtnPlanClose", QStringLiteral("Close"));
    buttons->addWidget(m_write);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(640, 600);

    // These signals also fire on changes made in code, which is why takeFromModel blocks the width
    // box while it sets its text.
    connect(m_section, &QComboBox::currentIndexChanged, this, [this] { updatePlan(); });
    connect(m_paper, &QComboBox::currentIndexChanged, this, [this] { updatePlan(); });
    connect(m_width, &QLineEdit::textChanged, this, [this] { updatePlan(); });
    connect(m_board, &QLineEdit::textChanged, this, [this] { updatePlan(); });
    connect(m_write, &QPushButton::clicked, this, [this] { writeFiles(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    takeFromModel();
}

// Reads the main window's form once. A refused project stores its messages in m_projectRefusal,
// which then wins over every later plan; otherwise the horn area and its length are kept for
// MakeHornPlan.
void BuildingPlansDialog::takeFromModel() {
    // A copy of the form goes through the check: the dialog changes nothing in the project.
    model::FormState form = m_main.state().form;
    const model::CheckResult check = model::CheckVariables(form);
    const engine::SimulationInput in = model::BuildSimulationInput(form, check.elements);
    m_projectRefusal.clear();
    // On refusal the area and length are cleared, so no plan is built from values of a project the
    // check refused.
    if (!check.InputsValid) {
        QStringList texts;
        for (const model::CheckMessage& message : check.messages)
            texts << qs(message.text);
        m_projectRefusal =
            QStringLiteral("The input check refuses the project, so there is no plan: ") +
            texts.join(QLatin1Char(' '));
        m_area = nullptr;
        m_lengthM = 0;
    } else {
        m_area = engine::RealHornArea(in);
        m_lengthM = in.L;
    }
    // The mouth width is entered in cm.
    const QSignalBlocker quiet(m_width);
    m_width->setText(QString::number(in.mouthWidthCm * 10, 'g', 10));
    updatePlan();
}

// Turns the widgets into a PlanRequest, or fills refusal and returns nullopt on a bad entry. The
// combo indexes are cast straight to the enums, so the item order must match them. The width
// counts only for the rectangular section; a board of 0 is accepted, a width of 0 is not.
std::optional<plans::PlanRequest> BuildingPlansDialog::request(QString& refusal) const {
    plans::PlanRequest r;
    r.section = static_cast<plans::Section>(m_section->currentIndex());
    r.paper = static_cast<plans::Paper>(m_paper->currentIndex());
    if (r.section == plans::Section::Rect) {
        const std::optional<double> width = form::numberIn(m_width);
        if (!width || *width <= 0) {
            refusal = QStringLiteral("Enter the width in mm, a number above 0.");
            return std::nullopt;
        }
        r.widthMm = *width;
    }
    const std::optional<double> board = form::numberIn(m_board);
    if (!board || *board < 0) {
        refusal = QStringLiteral("Enter the board thickness in mm, a number of 0 or more.");
        return std::nullopt;
    }
    r.boardMm = *board;
    return r;
}

// Returns whether a plan now exists. The width box is enabled only for the rectangular section,
// and this happens even when the plan is refused.
bool BuildingPlansDialog::updatePlan() {
    m_width->setEnabled(m_section->currentIndex() == static_cast<int>(plans::Section::Rect));
    if (!m_projectRefusal.isEmpty()) {
        clearPlan(m_projectRefusal);
        return false;
    }
    QString refusal;
    const std::optional<plans::PlanRequest> r = request(refusal);
    if (!r) {
        clearPlan(refusal);
        return false;
    }
    // m_refusal is cleared so that writeFiles never repeats a reason from an earlier refusal.
    m_plan = plans::MakeHornPlan(m_area, m_lengthM, *r);
    m_refusal.clear();
    showPlan();
    return true;
}

void BuildingPlansDialog::showPlan() {
    // Only updatePlan calls this, right after setting m_plan.
    const plans::HornPlan& plan = *m_plan;
    m_error->clear();
    m_error->hide();
    m_preview->setPlan(plan);
    m_sizes->setText(
        QString::fromUtf8("Length %1 mm, wall arc length %2 mm; the wall at %3° to the axis at "
                          "the throat, %4° at the mouth")
            .arg(mm(plan.lengthMm), mm(plan.arcLengthMm), mm(plan.throatAngleDeg),
                 mm(plan.mouthAngleDeg)));
    // A ring's length and width are its outer and inner diameters.
    const bool rings = plan.request.section == plans::Section::Round;
    m_cutList->setHorizontalHeaderLabels(
        {QStringLiteral("Part"), QStringLiteral("Count"),
         rings ? QString::fromUtf8("Outer Ø [mm]") : QStringLiteral("Length [mm]"),
         rings ? QString::fromUtf8("Inner Ø [mm]") : QStringLiteral("Width [mm]"),
         QStringLiteral("Thickness [mm]"), QStringLiteral("Note")});
    const std::vector<plans::CutListRow> rows = plans::CutList(plan);
    m_cutList->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const plans::CutListRow& cut = rows[static_cast<size_t>(i)];
        const QStringList cells = {qs(cut.part),    QString::number(cut.count), mm(cut.lengthMm),
                                   mm(cut.widthMm), mm(cut.thicknessMm),        qs(cut.note)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns 1 to 4 hold numbers and are right-aligned; part and note stay left-aligned.
            if (column >= 1 && column <= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_cutList->setItem(i, column, item);
        }
    }
    m_cutList->resizeColumnsToContents();
}

// Empties every output and shows the reason; m_refusal keeps it so writeFiles can repeat it in a
// box.
void BuildingPlansDialog::clearPlan(const QString& reason) {
    m_plan.reset();
    m_refusal = reason;
    m_error->setText(reason);
    m_error->show();
    m_preview->setPlan(std::nullopt);
    m_sizes->clear();
    m_cutList->setRowCount(0);
}

// Rebuilds the plan from the current entries first, so a refused plan is reported in a box rather
// than written. The folder dialog starts in the folder stored under FolderKey, or else the
// project's folder; cancelling returns false without storing anything.
bool BuildingPlansDialog::writeFiles() {
    if (!updatePlan()) {
        m_boxes.inform(this, Title, m_refusal);
        return false;
    }
    const model::MainWindowState& state = m_main.state();
    const QString project = qs(state.ProjectFileName);
    const SettingsFile settings(state.DataFolder);
    FileDialogs::Request ask;
    ask.title = QStringLiteral("Write the building plans into");
    ask.folder = qs(settings.folder(FolderKey, FileAttributes::folderOf(project).toStdString()));
    QCoreApplication::processEvents();
    const QString folder = m_dialogs.folderName(this, ask);
    if (folder.isEmpty())
        return false;
    // The chosen folder is stored before writing, so it is remembered even when writing fails.
    settings.setFolder(FolderKey, folder.toStdString());
    // The project file's complete base name is passed, e.g. my.horn for my.horn.vmx.
    const std::string error = plans::WritePlanFiles(
        *m_plan, folder.toStdString(), QFileInfo(project).completeBaseName().toStdString());
    if (!error.empty()) {
        m_boxes.inform(this, QStringLiteral("Error"),
                       QStringLiteral("The building plans could not be written into %1.\n%2")
                           .arg(folder, qs(error)));
        return false;
    }
    QStringList names;
    // The success message lists the names from PlanFileNames, not the files actually found in the
    // folder.
    for (const char* name : plans::PlanFileNames)
        names << QString::fromLatin1(name);
    m_boxes.inform(
        this, Title,
        QStringLiteral("%1 written into %2.").arg(names.join(QStringLiteral(", ")), folder));
    return true;
}

} // namespace ui
