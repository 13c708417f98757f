// The HTML export without a display, for the command line: the program opened on Qt's
// offscreen platform, the projects opened and run as a user would, then the export.
#include "HeadlessExport.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>

#include "Appearance.h"
#include "DesktopViewer.h"
#include "FileDialogs.h"
#include "FileMenuActions.h"
#include "FormBinding.h"
#include "HtmlExportAction.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "WindowSet.h"

namespace ui {

namespace {

// Keeps every box as a line and answers every question with No.
class RecordedBoxes : public MessageBoxes {
public:
    // The vector belongs to the caller and must outlive the boxes; here it is the outcome's
    // message list.
    explicit RecordedBoxes(std::vector<std::string>& lines) : m_lines(lines) {}
    void inform(QWidget*, const QString& caption, const QString& text) override {
        record(caption, text);
    }
    // Answering No to "Save current file?" lets an open go on without saving.
    Answer askYesNoCancel(QWidget*, const QString& caption, const QString& text) override {
        record(caption, text);
        return Answer::No;
    }
    Answer askYesNo(QWidget*, const QString& caption, const QString& text) override {
        record(caption, text);
        return Answer::No;
    }

private:
    void record(const QString& caption, const QString& text) {
        // A box with caption C and text T becomes the line "C: T"; a box without a caption becomes
        // just its text.
        m_lines.push_back(((caption.isEmpty() ? QString() : caption + QStringLiteral(": ")) + text)
                              .toStdString());
    }
    std::vector<std::string>& m_lines;
};

// The open dialog answers with the next project; the other dialogs are cancelled.
class ScriptedDialogs : public FileDialogs {
public:
    QString openFileName(QWidget*, const Request&) override {
        // Each open takes the first queued path; with the queue empty it returns "", which the
        // open treats as cancelled.
        return m_next.isEmpty() ? QString() : m_next.takeFirst();
    }
    QString saveFileName(QWidget*, const Request&) override { return {}; }
    QStringList openFileNames(QWidget*, const Request&) override { return {}; }
    ChosenFile saveFileNameWithChoice(QWidget*, const Request&, const Choice&) override {
        return {};
    }
    QString folderName(QWidget*, const Request&) override { return {}; }
    void answer(const QString& path) { m_next << path; }

private:
    QStringList m_next;
};

class NoViewer : public DesktopViewer {
public:
    bool open(const QString&) override { return true; }
};

// An environment variable set for the life of the object, then as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        // A variable that was unset before is removed again rather than left set to an empty
        // value.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

using Kind = HeadlessExport::Outcome::Kind;

HeadlessExport::Outcome failed(std::string error) {
    HeadlessExport::Outcome outcome;
    outcome.kind = Kind::Failed;
    outcome.error = std::move(error);
    return outcome;
}

HeadlessExport::Outcome exportWith(const std::vector<std::string>& projects,
                                   const std::function<bool(model::FormState&)>& adjust,
                                   const std::string& exportFile) {
    HeadlessExport::Outcome outcome;
    // QTemporaryDir removes its folder when it goes out of scope. dataHome is declared after it,
    // so the variable is restored before the folder goes, and the windows declared later are
    // destroyed before both.
    QTemporaryDir data;
    if (!data.isValid())
        return failed("cannot create a temporary data folder");
    // Paths that follow XDG_DATA_HOME point into the temporary folder while the export runs.
    const ScopedVariable dataHome("XDG_DATA_HOME", QFile::encodeName(data.path()));

    RecordedBoxes boxes(outcome.messages);
    ScriptedDialogs dialogs;
    NoViewer viewer;
    WindowSet windows(boxes, dialogs, viewer);
    // Processing events after showing lets the windows finish being shown and laid out before any
    // project is opened.
    windows.show();
    QCoreApplication::processEvents();
    MainWindow& main = windows.main();
    auto* refresh = main.findChild<QPushButton*>(QStringLiteral("BtnRefresh"));

    // Without projects, one run is made with the inputs the program starts with, marked by an
    // empty name.
    const std::vector<std::string> runs =
        projects.empty() ? std::vector<std::string>{""} : projects;
    for (const std::string& project : runs) {
        if (!project.empty()) {
            // The queued absolute path answers the open dialog that openProject shows; a failed
            // open ends the export at once.
            dialogs.answer(QFileInfo(QString::fromStdString(project)).absoluteFilePath());
            if (!main.fileMenu().openProject())
                return failed("could not open " + project);
        }
        if (adjust) {
            // Pending grid edits are committed first, so `adjust` sees what the widgets hold;
            // after it changes the form, showForm puts the values back into the widgets. When
            // `adjust` returns false, the outcome is Failed with an empty error.
            main.binding().commitPendingEdits();
            if (!adjust(main.state().form))
                return failed("");
            main.showForm();
        }
        main.CheckVariables();
        QCoreApplication::processEvents();
        // Invalid inputs end the export with InvalidInputs, naming the project or "the inputs".
        if (!main.state().InputsValid) {
            outcome.kind = Kind::InvalidInputs;
            outcome.error = project.empty() ? "the inputs" : project;
            return outcome;
        }
        // A run that completes enables Refresh; opening a project disables it.
        if (refresh)
            refresh->setEnabled(false);
        main.start();
        QCoreApplication::processEvents();
        // If Refresh is still disabled after the start and its events, the run did not complete,
        // and the outcome is Refused. Without a BtnRefresh, no run is ever judged refused.
        if (refresh && !refresh->isEnabled()) {
            outcome.kind = Kind::Refused;
            outcome.error = project.empty() ? "the inputs" : project;
            return outcome;
        }
    }
    // After the last run the export writes to the absolute path. An error text makes the outcome
    // Failed; otherwise it keeps the kind it was created with.
    const QString error = main.htmlExport().exportTo(
        QFileInfo(QString::fromStdString(exportFile)).absoluteFilePath());
    if (!error.isEmpty()) {
        outcome.kind = Kind::Failed;
        outcome.error = error.toStdString();
    }
    return outcome;
}

// Qt's own remarks (the offscreen platform's, a missing runtime folder) are no concern of
// the command line; what the program says comes back in Outcome::messages.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only critical and fatal messages reach stderr; debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The handler of quietQt for the life of the object.
class QuietQt {
public:
    // qInstallMessageHandler returns the handler that was in place, and the destructor puts it
    // back.
    QuietQt() : m_previous(qInstallMessageHandler(quietQt)) {}
    ~QuietQt() { qInstallMessageHandler(m_previous); }
    QuietQt(const QuietQt&) = delete;
    QuietQt& operator=(const QuietQt&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace

HeadlessExport::Outcome HeadlessExport::run(const std::vector<std::string>& projects,
                                            const std::function<bool(model::FormState&)>& adjust,
                                            const std::string& exportFile) {
    const QuietQt quiet;
    // An existing QApplication is used as it is, without changing its platform or name.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return exportWith(projects, adjust, exportFile);
    // Any other kind of application cannot host the widgets, so this case fails.
    if (QCoreApplication::instance())
        return failed("the export needs a QApplication, and another kind of application runs");
    std::optional<ScopedVariable> platform;
    // A platform the caller set in QT_QPA_PLATFORM is kept; only when the variable is unset or
    // empty is "offscreen" set. `platform` is declared before `application`, so the variable is
    // restored only after the application is gone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        platform.emplace("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // QApplication keeps references to argc and argv, so both must live as long as the
    // application, which they do in this scope.
    int argc = 1;
    char name[] = "velmora-sim";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // Closing the last window then does not make the application quit.
    QApplication::setQuitOnLastWindowClosed(false);
    Appearance::apply(application);
    return exportWith(projects, adjust, exportFile);
}

} // namespace ui
