// The tab page "Driver": drivers 1 and 2 side by side, the choice of driver 2, the voltage.
#include "DriverPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "FormWidgets.h"
#include "RadioGroup.h"

namespace ui {

namespace {

// One row of the page: the symbol used as its label text and label name, and the object names of
// the driver-1 and driver-2 edits.
struct DriverField {
    const char* symbol;
    const char* edit1;
    const char* edit2;
};

// In the order of the data sheet; the units come from the field table.
const DriverField Fields[] = {
    {"Rdc", "EditRdc", "EditRdc2"},    {"fs", "Editfs", "Editfs2"},
    {"Qes", "EditQes", "EditQes2"},    {"Qms", "EditQms", "EditQms2"},
    {"Vas", "EditVas", "EditVas2"},    {"Pmax", "EditPmax", "EditPmax2"},
    {"Sd", "EditSd", "EditSd2"},       {"Z1k", "EditZ1k", "EditZ1k2"},
    {"Z10k", "EditZ10k", "EditZ10k2"}, {"Xmax", "EditXmax", "EditXmax2"},
};

// The open buttons and every edit in both driver columns share this width, so the two columns line
// up; only the info edits lift the limit.
constexpr int DriverColumnWidth = 104;

} // namespace

// Column 0 holds the symbols, columns 1 and 2 the two drivers, column 3 the units, column 4 a gap
// and column 5 the side controls. Captions of labels and buttons left empty here are set later by
// object name, as EnglishTexts lists them.
QWidget* buildDriverPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("TreiberTab"));
    QGridLayout* grid = form::grid(page, 10);
    grid->setHorizontalSpacing(8);

    QLabel* title1 = form::label(page, "LabelTreiber1");
    QLabel* title2 = form::label(page, "LabelTreiber2");
    QFont bold = title1->font();
    bold.setBold(true);
    title1->setFont(bold);
    title2->setFont(bold);
    grid->addWidget(title1, 0, 1);
    grid->addWidget(title2, 0, 2);

    auto* open1 = new QPushButton(page);
    open1->setObjectName(QStringLiteral("BtnTreiber1Oeffnen"));
    auto* open2 = new QPushButton(page);
    open2->setObjectName(QStringLiteral("BtnTreiber2Oeffnen"));
    open1->setFixedWidth(DriverColumnWidth);
    open2->setFixedWidth(DriverColumnWidth);
    grid->addWidget(open1, 1, 1);
    grid->addWidget(open2, 1, 2);

    // Tab goes down driver 1's column, then down driver 2's.
    QList<QWidget*> column1{open1};
    QList<QWidget*> column2{open2};
    // Each pair is also appended to the two column lists, which later fix the tab order.
    auto addPair = [&](int row, const char* edit1, const char* edit2) {
        column1 << form::edit(page, edit1, DriverColumnWidth);
        column2 << form::edit(page, edit2, DriverColumnWidth);
        grid->addWidget(column1.back(), row, 1);
        grid->addWidget(column2.back(), row, 2);
    };
    // A driver's name and remarks do not fit the width of a value: the two info fields share
    // the whole row, the side column starting below them.
    constexpr int InfoRow = 2;
    grid->addWidget(form::label(page, "LabelLSInfo", QStringLiteral("Info")), InfoRow, 0);
    auto* info = new QHBoxLayout();
    info->setSpacing(grid->horizontalSpacing());
    // Lifting the maximum width and giving both edits stretch 1 lets them split the row equally
    // across columns 1 to 5.
    for (auto [name, column] : {std::pair{"EditLSInfo", &column1}, {"EditLSInfo2", &column2}}) {
        QLineEdit* edit = form::edit(page, name, DriverColumnWidth);
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        *column << edit;
        info->addWidget(edit, 1);
    }
    grid->addLayout(info, InfoRow, 1, 1, 5);

    // Row 0 holds the titles, row 1 the open buttons and row 2 the info fields, so the values
    // start at row 3.
    int row = 3;
    for (const DriverField& f : Fields) {
        const QString symbol = QString::fromUtf8(f.symbol);
        // The label's object name is "Label" plus the symbol, e.g. "LabelRdc" for the first entry.
        grid->addWidget(form::label(page, ("Label" + symbol).toLatin1().constData(), symbol), row,
                        0);
        addPair(row, f.edit1, f.edit2);
        // The unit is looked up by the driver-1 edit name and serves both columns; a field without
        // a unit gets no label.
        if (const QString unit = form::unitOf(f.edit1); !unit.isEmpty())
            grid->addWidget(new QLabel(unit, page), row, 3);
        ++row;
    }
    // After the ten fields, rows 3 to 12, the count goes in row 13, and Label23 in the unit column
    // carries its word.
    grid->addWidget(form::label(page, "LabelStk", QStringLiteral("Count")), row, 0);
    addPair(row, "EditStk", "EditStk2");
    grid->addWidget(form::label(page, "Label23"), row, 3);
    ++row;

    // Right: how driver 2 is used, and the input voltage shared by both drivers.
    auto* side = new QVBoxLayout();
    side->setSpacing(6);
    RadioGroup* choice = form::radio(page, "RGTreiber2");
    side->addWidget(choice);
    side->addWidget(form::check(page, "CBumdrehen"));
    side->addSpacing(12);
    auto* voltage = new QHBoxLayout();
    voltage->setSpacing(4);
    voltage->addWidget(form::label(page, "LabelUe"));
    voltage->addWidget(form::edit(page, "EditUe"));
    voltage->addWidget(new QLabel(form::unitOf("EditUe"), page));
    voltage->addStretch();
    side->addLayout(voltage);
    side->addStretch();
    grid->setColumnMinimumWidth(4, 10);
    // The side block spans from row 3 over row - InfoRow - 1 rows; with row now 14 that is 14 - 2
    // - 1 = 11 rows, 3 through 13, so it sits beside the values and below the info row.
    grid->addLayout(side, InfoRow + 1, 5, row - InfoRow - 1, 1);
    grid->setColumnStretch(5, 1);
    // Stretching the empty row 14 keeps the rows packed at the top when the page grows.
    grid->setRowStretch(row, 1);

    // Tab moves through driver 1's button, info and values, then driver 2's, then the first radio
    // button, the check box and the voltage; setTabOrder is chained pair by pair.
    const QList<QWidget*> order =
        column1 + column2 +
        QList<QWidget*>{choice->itemButton(0), page->findChild<QWidget*>("CBumdrehen"),
                        page->findChild<QWidget*>("EditUe")};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return page;
}

} // namespace ui
