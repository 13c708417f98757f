// The options dialog: whether the colour slot advances after every run, live updates, and the
// model of the runs with its air temperature.
#include "OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "FieldTable.h"
#include "FormWidgets.h"

namespace ui {

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OptionenForm"));
    setWindowTitle(QStringLiteral("Options"));
    auto* layout = new QVBoxLayout(this);
    m_colourChange = new QCheckBox(this);
    m_colourChange->setObjectName(QStringLiteral("CBFarbeWechseln"));
    // Defaults: the colour slot advances and live updates are off, until the setters say
    // otherwise.
    m_colourChange->setChecked(true);
    layout->addWidget(m_colourChange);
    m_liveUpdate = new QCheckBox(QStringLiteral("Update plots while editing"), this);
    m_liveUpdate->setObjectName(QStringLiteral("CBLiveUpdate"));
    m_liveUpdate->setChecked(false);
    layout->addWidget(m_liveUpdate);

    // CBModel and EditTemperature are fields of the form: the main window's binding shows
    // and takes their values.
    auto* physics = new QGridLayout();
    physics->setHorizontalSpacing(4);
    QComboBox* model = form::combo(this, "CBModel");
    const model::InputField& modelField = *model::FieldTable::find("CBModel");
    // The combo's items are created by form::combo; only their texts are replaced here, index by
    // index. FieldTable must know "CBModel", and its item list must have at least as many entries
    // as the combo.
    for (int i = 0; i < model->count(); ++i)
        model->setItemText(i, QString::fromUtf8(modelField.items[static_cast<size_t>(i)]));
    physics->addWidget(form::label(this, "LabelModel", QStringLiteral("Model")), 0, 0);
    // The combo spans columns 1 and 2 of row 0. Row 1 takes the temperature label and field.
    physics->addWidget(model, 0, 1, 1, 2);
    form::addField(
        physics, 1, 0,
        form::label(this, "LabelTemperature", QStringLiteral("Air temperature (physical model)")),
        form::edit(this, "EditTemperature"));
    layout->addLayout(physics);
    layout->addSpacing(8);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    // OK is the default button, so Enter accepts the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("BtnAbbrechen"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the check box directly. Cancel doesn't restore it, so a caller should read it after an
// accepted dialog.
bool OptionsDialog::colourChange() const {
    return m_colourChange->isChecked();
}

void OptionsDialog::setColourChange(bool on) {
    m_colourChange->setChecked(on);
}

bool OptionsDialog::liveUpdate() const {
    return m_liveUpdate->isChecked();
}

void OptionsDialog::setLiveUpdate(bool on) {
    m_liveUpdate->setChecked(on);
}

} // namespace ui
