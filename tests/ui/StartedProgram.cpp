// The whole window set started in a fresh home folder, with helpers that act like a user.
#include "StartedProgram.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>

// HOME is moved to the temporary folder and the XDG variables are cleared before the hook runs, so
// the hook starts from a known environment that it may still change; the window set is built only
// after the hook returns.
StartedProgram::StartedProgram(const std::function<void(const QString& home)>& beforeStart) {
    qputenv("HOME", m_home.path().toLocal8Bit());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    if (beforeStart)
        beforeStart(m_home.path());
    m_windows = std::make_unique<ui::WindowSet>(boxes, dialogs, viewer);
    m_windows->show();
    main().activateWindow();
    // The wait's result is stored rather than asserted, so tests that depend on focus changes
    // check active() themselves.
    m_active = QTest::qWaitForWindowActive(&main());
}

StartedProgram::~StartedProgram() = default;

void StartedProgram::type(const char* editName, const QString& text) const {
    QLineEdit* box = edit(editName);
    auto* pages = main().findChild<QTabWidget*>(QStringLiteral("DE"));
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(box))
            pages->setCurrentIndex(i);
    // The page switch is processed first so the box is shown before it takes the focus.
    QCoreApplication::processEvents();
    box->setFocus(Qt::MouseFocusReason);
    // The check that leaving the previous box started runs before the typing.
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void StartedProgram::leave() const {
    QWidget* focused = QApplication::focusWidget();
    // With no focused widget the key goes to the main window instead.
    QTest::keyClick(focused ? focused : &main(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void StartedProgram::pressF9() const {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &main(), Qt::Key_F9);
    QCoreApplication::processEvents();
}

void StartedProgram::trigger(const char* action) const {
    QAction* a = main().findChild<QAction*>(QLatin1String(action));
    QVERIFY2(a && a->isEnabled(), action);
    a->trigger();
    QCoreApplication::processEvents();
}

int countLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Counts CR LF pairs in the whole file, so a final line without that ending is not counted and
    // an empty file gives 0.
    return static_cast<int>(file.readAll().count("\r\n"));
}
