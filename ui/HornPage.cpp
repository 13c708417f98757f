// The tab page "Horn": horn, chambers, absorber chamber, driver 2, extra tunnel, position.
#include "HornPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "FormWidgets.h"

namespace ui {

namespace {

// One "symbol [edit] unit" row, the unit from the field table; a null label name leaves the
// symbol as designed.
struct Field {
    // A null labelName gives an unnamed label, which the form binding never indexes.
    const char* labelName;
    const char* symbol; // the designed text; empty when the English texts set it
    const char* edit;
};

QGroupBox* group(QWidget* page, const char* name, const QString& designedTitle = {}) {
    auto* box = new QGroupBox(designedTitle, page);
    // The name puts the group into the binding's index like any other named child.
    box->setObjectName(QLatin1String(name));
    return box;
}

// Adds the fields one per row from `row` on, in the three columns from `column` on.
int addFields(QGridLayout* grid, QWidget* owner, int row, int column,
              std::initializer_list<Field> fields) {
    // Each field takes one row: its symbol in `column`, its edit in `column` + 1 and its unit, if
    // any, in `column` + 2. The returned row is the first free one; three fields from row 1 return
    // 4.
    for (const Field& f : fields) {
        QLabel* symbol = form::label(owner, f.labelName, QString::fromUtf8(f.symbol));
        form::addField(grid, row++, column, symbol, form::edit(owner, f.edit));
    }
    return row;
}

QGroupBox* hornGroup(QWidget* page) {
    QGroupBox* box = group(page, "GroupBox7", QStringLiteral("Horn"));
    QGridLayout* grid = form::grid(box);
    auto* shapes = new QHBoxLayout();
    shapes->setSpacing(4);
    // Both combo boxes share row 0, spanning all six columns above the two sets of fields.
    shapes->addWidget(form::combo(box, "CBKontur"));
    shapes->addWidget(form::combo(box, "CBTyp"));
    grid->addLayout(shapes, 0, 0, 1, 6);
    addFields(
        grid, box, 1, 0,
        {{"Label48", "", "EditAh"}, {"LabelH", "H", "EditH"}, {"LabelBeta1", "ß1", "EditBeta1"}});
    // The second set of fields uses columns 3 to 5, beside the first set in columns 0 to 2, in the
    // same rows 1 to 3.
    addFields(
        grid, box, 1, 3,
        {{"LabelL1", "L", "Editl1"}, {"LabelB", "B", "EditB"}, {"LabelBeta2", "ß2", "EditBeta2"}});
    // The check box takes row 4, below both sets of fields.
    grid->addWidget(form::check(box, "CBMundGeschl"), 4, 0, 1, 6);
    // Stretching the unit columns 2 and 5 gives the spare width to the space after each unit
    // instead of to the fixed edits; the stretch in row 5 keeps the rows at the top.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(5, 1);
    return box;
}

QGroupBox* chamberGroup(QWidget* page) {
    QGroupBox* box = group(page, "GroupBox6");
    QGridLayout* grid = form::grid(box);
    addFields(grid, box, 0, 0,
              {{"Label28", "", "EditVvk"},
               {"Label29", "", "EditLvk"},
               {"Label31", "", "EditBvk"},
               {"Label34", "", "EditxT1"}});
    // The right side has six fields against four on the left, so its rows 0 to 5 decide the
    // stretch row, 6.
    addFields(grid, box, 0, 3,
              {{"Label44", "", "EditVrk"},
               {"Label45", "", "EditLrk"},
               {"LabelBrk", "", "EditBrk"},
               {"LabelAbr", "ABR", "EditAbr"},
               {"Labelfbr", "fBR", "Editfbr"},
               {"LabelBbr", "ßBR", "EditBbr"}});
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(6, 1);
    return box;
}

// A branch group: its two check boxes on top, then its fields.
QGroupBox* branchGroup(QWidget* page, const char* name, const char* withBox, const char* sketchBox,
                       std::initializer_list<Field> fields) {
    QGroupBox* box = group(page, name);
    QGridLayout* grid = form::grid(box);
    grid->addWidget(form::check(box, withBox), 0, 0, 1, 3);
    grid->addWidget(form::check(box, sketchBox), 1, 0, 1, 3);
    // The two check boxes take rows 0 and 1, so the fields start in row 2, and the row stretch
    // goes to the first row after the last field, as addFields returns it.
    const int end = addFields(grid, box, 2, 0, fields);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(end, 1);
    return box;
}

QGroupBox* positionGroup(QWidget* page) {
    QGroupBox* box = group(page, "GroupBox4");
    QGridLayout* grid = form::grid(box);
    grid->addWidget(form::combo(box, "CBPosi"), 0, 0, 1, 3);
    // The combo box takes row 0 and the four fields rows 1 to 4, so `end` is 5.
    const int end = addFields(grid, box, 1, 0,
                              {{"LabelAbst", "", "EditAbst"},
                               {"LabeldL", "dL", "EditdL"},
                               {"LabeldL2", "dL2", "EditdL2"},
                               {"LabeldLET", "dLET", "EditdLET"}});
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(end, 1);
    return box;
}

} // namespace

QWidget* buildHornPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("HornTab"));
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(4);

    auto* top = new QHBoxLayout();
    top->setSpacing(4);
    // Equal stretch gives the horn and chamber groups half of the width each.
    top->addWidget(hornGroup(page), 1);
    top->addWidget(chamberGroup(page), 1);
    rows->addLayout(top);

    // The project info is a title: it gets the whole width of the page.
    auto* info = new QHBoxLayout();
    info->setSpacing(4);
    info->setContentsMargins(2, 0, 2, 0);
    info->addWidget(form::label(page, "LabelInfo", QStringLiteral("Project info")));
    QLineEdit* infoEdit = form::edit(page, "EditInfo", 120);
    // form::edit fixed both the minimum and the maximum width at 120; lifting the maximum leaves
    // 120 as the minimum, and stretch 1 lets the box take the rest of the row.
    infoEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    info->addWidget(infoEdit, 1);
    rows->addLayout(info);

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(4);
    // The four groups of the bottom row get equal stretch; each of the three branch groups has its
    // two check boxes above its fields.
    bottom->addWidget(branchGroup(page, "GroupBox2", "CBAK", "CBAKSkizzeOben",
                                  {{"LabelVAK", "", "EditVAK"},
                                   {"LabelAAT", "AAT", "EditAAT"},
                                   {"LabelfAK", "", "EditfAK"},
                                   {"LabelBAK", "", "EditBAK"},
                                   {"LabelxAK", "", "EditxAK"}}),
                      1);
    bottom->addWidget(branchGroup(page, "GroupBox8", "CBRK2", "CBT2SkizzeOben",
                                  {{"Label39", "", "EditxT2"}, {"Label52", "", "EditVrk2"}}),
                      1);
    bottom->addWidget(branchGroup(page, "GroupBox3", "CBET", "CBETSkizzeOben",
                                  {{"LabelAET", "AET", "EditAET"},
                                   {"LabelLET", "LET", "EditLET"},
                                   {"LabelBET", "ßET", "EditBET"},
                                   {"LabelxET", "xET", "EditxET"}}),
                      1);
    bottom->addWidget(positionGroup(page), 1);
    // Stretch 1 gives the bottom row whatever height is left after the top row and the info line.
    rows->addLayout(bottom, 1);
    return page;
}

} // namespace ui
