// The dialog "Fit driver from impedance": a driver's parameters fitted to its measured
// impedance, shown with the curves and applied to driver 1 or 2.
#include "DriverFitDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "FieldTable.h"
#include "FileAttributes.h"
#include "FileDialogs.h"
#include "FittedControls.h"
#include "FormWidgets.h"
#include "ImpedancePlot.h"
#include "MainWindow.h"
#include "NumberFormat.h"
#include "SettingsFile.h"

namespace ui {

namespace {

// "Verzeichnis" key of the folder the measurement files were last chosen in.
const char* const FolderKey = "Messung";
// The free-air measurement is drawn in black and the second one in blue, so the two measured
// curves stay apart when both are plotted; each model curve over them takes
// ImpedancePlot::FittedColour instead.
const QColor FreeAirColour = Qt::black;
const QColor SecondColour = Qt::blue;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The number in a box above 0, a comma counting as the point; nothing for any other text.
std::optional<double> positiveNumber(const QLineEdit* box) {
    const std::optional<double> v = form::numberIn(box);
    // Zero and negative numbers end up as nothing, just like unreadable text, so a caller gives
    // one message for all three; "0" and "-3" both fail here.
    return v && *v > 0 ? v : std::nullopt;
}

// The measured curve solid in its colour and the model over the same frequencies dashed in
// red on top, so that a close fit still shows both.
void addCurves(std::vector<ImpedancePlot::Curve>& curves, const measure::Measurement& measured,
               const measure::ImpedanceModel& model, const QColor& colour) {
    // The model curve starts with an empty z and gets one |Z| per measured frequency, the modulus
    // of the complex impedance, so it ends exactly as long as measured.f and shares its x points.
    ImpedancePlot::Curve fitted{measured.f, {}, ImpedancePlot::FittedColour, true};
    for (double f : measured.f)
        fitted.z.push_back(std::abs(model.impedance(f)));
    // Each call appends two curves, the measured one first and then the model, so with a second
    // measurement the vector holds four curves in that order.
    curves.push_back({measured.f, measured.value, colour, false});
    curves.push_back(std::move(fitted));
}

// In a QDialog a push button is auto-default unless told otherwise, and Enter in any line edit
// would press it; switching that off keeps Enter in the path and number boxes from firing Fit,
// Apply or Close.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace

// The dialog has the main window as its Qt parent, which then owns and deletes it. The grid has
// the caption in column 0, the box in column 1, and a browse button or unit in column 2.
DriverFitDialog::DriverFitDialog(MainWindow& main, FileDialogs& dialogs)
    : QDialog(&main), m_main(main), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("DriverFitForm"));
    setWindowTitle(QStringLiteral("Fit driver from impedance"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    // Each row's last addWidget uses row++, so the next row starts one line lower.
    int row = 0;

    m_freeAir = edit(this, "EditFitFreeAir");
    auto* chooseFreeAir = button(this, "BtnFitFreeAir", QStringLiteral("Browse..."));
    grid->addWidget(new QLabel(QStringLiteral("Free-air impedance (.zma)"), this), row, 0);
    grid->addWidget(m_freeAir, row, 1);
    grid->addWidget(chooseFreeAir, row++, 2);

    // showMethod and fit cast the current index straight to measure::SecondCurve, so these items
    // must stay in that enum's order: 0 None, 1 added mass, 2 closed box.
    m_method = new QComboBox(this);
    m_method->setObjectName(QStringLiteral("CBFitSecond"));
    m_method->addItems({QStringLiteral("None (no Vas)"), QStringLiteral("Added mass"),
                        QStringLiteral("Closed box")});
    grid->addWidget(new QLabel(QStringLiteral("Second measurement"), this), row, 0);
    grid->addWidget(m_method, row++, 1);

    // The caption and unit of the amount box stay empty here and get their text from showMethod at
    // the end of the constructor.
    m_amountLabel = new QLabel(this);
    m_amount = edit(this, "EditFitAmount");
    m_amountUnit = new QLabel(this);
    grid->addWidget(m_amountLabel, row, 0);
    grid->addWidget(m_amount, row, 1);
    grid->addWidget(m_amountUnit, row++, 2);

    m_second = edit(this, "EditFitSecond");
    m_chooseSecond = button(this, "BtnFitSecond", QStringLiteral("Browse..."));
    grid->addWidget(new QLabel(QStringLiteral("Second impedance (.zma)"), this), row, 0);
    grid->addWidget(m_second, row, 1);
    grid->addWidget(m_chooseSecond, row++, 2);

    m_sd = edit(this, "EditFitSd");
    grid->addWidget(new QLabel(QStringLiteral("Cone area Sd"), this), row, 0);
    grid->addWidget(m_sd, row, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("cm²"), this), row++, 2);

    m_driver = new QComboBox(this);
    m_driver->setObjectName(QStringLiteral("CBFitDriver"));
    m_driver->addItems({QStringLiteral("Driver 1"), QStringLiteral("Driver 2")});
    grid->addWidget(new QLabel(QStringLiteral("Apply to"), this), row, 0);
    grid->addWidget(m_driver, row++, 1);
    grid->setColumnMinimumWidth(1, 260);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout();
    auto* fitButton = button(this, "BtnFit", QStringLiteral("&Fit"));
    m_apply = button(this, "BtnFitApply", QStringLiteral("&Apply"));
    // Apply stays disabled until a fit succeeds, and every new fit disables it again first.
    m_apply->setEnabled(false);
    auto* close = button(this, "BtnFitClose", QStringLiteral("Close"));
    buttons->addWidget(fitButton);
    buttons->addWidget(m_apply);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("LabelFitError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(m_error);

    auto* results = new QHBoxLayout();
    m_values = new QPlainTextEdit(this);
    m_values->setObjectName(QStringLiteral("MemoFit"));
    m_values->setReadOnly(true);
    m_values->setFixedWidth(190);
    m_plot = new ImpedancePlot(this);
    m_plot->setObjectName(QStringLiteral("FitPlot"));
    results->addWidget(m_values);
    results->addWidget(m_plot, 1);
    layout->addLayout(results, 1);

    connect(chooseFreeAir, &QPushButton::clicked, this,
            [this] { choose(m_freeAir, QStringLiteral("Free-air impedance")); });
    connect(m_chooseSecond, &QPushButton::clicked, this,
            [this] { choose(m_second, QStringLiteral("Second impedance")); });
    // Switching the method only changes the captions and which boxes are enabled; an earlier
    // result stays and can still be applied.
    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { showMethod(); });
    // A change of driver overwrites whatever was typed into the Sd box with that driver's value
    // from the form.
    connect(m_driver, &QComboBox::currentIndexChanged, this, [this] { prefillSd(); });
    connect(fitButton, &QPushButton::clicked, this, [this] { fit(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { apply(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Both run once here because the signals fire only on a later change, and the captions and Sd
    // box must already match the starting combo items.
    showMethod();
    prefillSd();
}

// Index 1 gives driver 2; any other index, including -1 for no selection, gives driver 1.
int DriverFitDialog::driver() const {
    return m_driver->currentIndex() == 1 ? 2 : 1;
}

// Reads the Sd field of the chosen driver from the main window's form, so the box shows the value
// as currently entered, text and all. FileMenuActions calls this before each showing of the
// dialog.
void DriverFitDialog::prefillSd() {
    const model::InputField* sd = model::FieldTable::driverField(driver(), model::DriverValue::Sd);
    m_sd->setText(qs(sd->text(m_main.state().form)));
}

// Any choice other than closed box, None included, shows added mass in g; with None the boxes are
// disabled anyway.
void DriverFitDialog::showMethod() {
    const auto method = static_cast<measure::SecondCurve>(m_method->currentIndex());
    const bool box = method == measure::SecondCurve::ClosedBox;
    m_amountLabel->setText(box ? QStringLiteral("Box volume") : QStringLiteral("Added mass"));
    m_amountUnit->setText(box ? QStringLiteral("l") : QStringLiteral("g"));
    const bool second = method != measure::SecondCurve::None;
    // Disabled boxes keep their text; fit simply does not read them when the method is None.
    for (QWidget* w : {static_cast<QWidget*>(m_amount), static_cast<QWidget*>(m_second),
                       static_cast<QWidget*>(m_chooseSecond)})
        w->setEnabled(second);
}

// Both browse buttons share the one remembered folder under FolderKey, with the documents folder
// as the fallback, so choosing the free-air file also sets where the second dialog starts. A
// cancelled dialog changes neither the box nor the remembered folder.
void DriverFitDialog::choose(QLineEdit* target, const QString& title) {
    const model::MainWindowState& state = m_main.state();
    const SettingsFile settings(state.DataFolder);
    FileDialogs::Request request;
    request.title = title;
    request.folder = qs(settings.folder(FolderKey, state.DocumentsFolder));
    request.filter = QStringLiteral("Impedance (*.zma *.ZMA)");
    const QString chosen = m_dialogs.openFileName(this, request);
    if (chosen.isEmpty())
        return;
    settings.setFolder(FolderKey, FileAttributes::folderOf(chosen).toStdString());
    target->setText(chosen);
}

// The old result, the Apply button, the values, the plot and the error are all cleared first, so a
// failed fit leaves nothing to apply and result() empty. The checks run in order: free-air file,
// amount, second file, Sd. The first one to fail shows its reason and returns false before
// FitDriver is called.
bool DriverFitDialog::fit() {
    m_result.reset();
    m_apply->setEnabled(false);
    m_values->clear();
    m_plot->setCurves({});
    m_error->clear();

    measure::DriverFitRequest request;
    // An empty path gets a message naming the curve through `what`. A file that cannot be read
    // shows the error text that ReadImpedanceCurve filled in, and `into` is written only on
    // success.
    auto read = [this](const QLineEdit* box, const QString& what, measure::Measurement& into) {
        const QString path = box->text().trimmed();
        if (path.isEmpty()) {
            showError(QStringLiteral("Choose the %1 (a .zma file).").arg(what));
            return false;
        }
        std::string error;
        std::optional<measure::Measurement> m =
            measure::ReadImpedanceCurve(path.toStdString(), error);
        if (!m) {
            showError(qs(error));
            return false;
        }
        into = std::move(*m);
        return true;
    };
    if (!read(m_freeAir, QStringLiteral("free-air impedance"), request.freeAir))
        return false;
    request.method = static_cast<measure::SecondCurve>(m_method->currentIndex());
    const bool box = request.method == measure::SecondCurve::ClosedBox;
    if (request.method != measure::SecondCurve::None) {
        const std::optional<double> amount = positiveNumber(m_amount);
        if (!amount) {
            showError(box ? QStringLiteral("Enter the box volume in l, a number above 0.")
                          : QStringLiteral("Enter the added mass in g, a number above 0."));
            return false;
        }
        (box ? request.boxVolume : request.addedMass) = *amount;
        if (!read(m_second,
                  box ? QStringLiteral("impedance in the box")
                      : QStringLiteral("impedance with the added mass"),
                  request.second))
            return false;
    }
    // Sd is optional. An empty box leaves request.Sd as it was default-built, but any text must be
    // a number above 0, so "0" or "abc" stop the fit while "" passes.
    if (!m_sd->text().trimmed().isEmpty()) {
        const std::optional<double> sd = positiveNumber(m_sd);
        if (!sd) {
            showError(QString::fromUtf8("Enter the cone area Sd in cm², a number above 0, or "
                                        "leave it empty."));
            return false;
        }
        request.Sd = *sd;
    }

    // When ok is false, the error text of the result is what the user sees.
    measure::DriverFitResult result = measure::FitDriver(request);
    if (!result.ok) {
        showError(qs(result.error));
        return false;
    }
    // The request and result are stored only together and only after success, so m_request always
    // holds the measured curves that belong to m_result when showResult plots them.
    m_request = std::move(request);
    m_result = std::move(result);
    showResult();
    m_apply->setEnabled(true);
    return true;
}

void DriverFitDialog::showResult() {
    const measure::DriverFitResult& r = *m_result;
    // For example line("fs", value, " Hz") yields "fs = " followed by FormatFitted(value), " Hz"
    // and a newline. The units are literal UTF-8, which is why fromUtf8 is used.
    auto line = [](const char* name, double value, const char* unit) {
        return QString::fromUtf8(name) + QStringLiteral(" = ") + qs(model::FormatFitted(value)) +
               QString::fromUtf8(unit) + QLatin1Char('\n');
    };
    QString text = line("Rdc", r.Re, " Ω") + line("fs", r.fs, " Hz") + line("Qes", r.Qes, "") +
                   line("Qms", r.Qms, "") + line("Qts", r.Qts, "");
    // Vas, Sd, Mms and Cms are listed only when the fit produced them; the other values are always
    // shown.
    if (r.Vas)
        text += line("Vas", *r.Vas, " l");
    if (r.Sd)
        text += line("Sd", *r.Sd, " cm²");
    if (r.Mms)
        text += line("Mms", *r.Mms, " g");
    if (r.Cms)
        text += line("Cms", *r.Cms, " mm/N");
    text += line("Z1k", r.Z1k, " Ω") + line("Z10k", r.Z10k, " Ω");
    // The misfit has no newline of its own. A second fit adds its misfit to the same line after a
    // comma, both formatted with the picture "0.00".
    text += QStringLiteral("rms misfit %1 %").arg(qs(engine::FormatPicture(r.rmsError, "0.00")));
    if (r.second)
        text += QStringLiteral(", %1 %").arg(qs(engine::FormatPicture(r.secondRmsError, "0.00")));
    if (!r.note.empty())
        text +=
            QStringLiteral("\n") + qs(r.note) + QStringLiteral(" Apply keeps the driver's Vas.");
    m_values->setPlainText(text);

    std::vector<ImpedancePlot::Curve> curves;
    // The measured data comes from the stored request and the model from the result.
    // m_request.second holds a curve only when a second method was used, which is also when
    // r.second is set.
    addCurves(curves, m_request.freeAir, r.freeAir, FreeAirColour);
    if (r.second)
        addCurves(curves, m_request.second, *r.second, SecondColour);
    m_plot->setCurves(std::move(curves));
}

void DriverFitDialog::showError(const QString& text) {
    m_error->setText(text);
}

// Without a result nothing happens. The driver is read here, not at fit time, so switching the
// combo after a fit applies the values to the other driver. FittedControls yields name and value
// pairs, and each goes through state.edit as a typed entry would. CheckVariables then runs the
// input check on the new values.
void DriverFitDialog::apply() {
    if (!m_result)
        return;
    model::MainWindowState& state = m_main.state();
    for (const auto& [name, value] : model::FittedControls(*m_result, driver()))
        state.edit(name, value);
    m_main.CheckVariables();
}

} // namespace ui
