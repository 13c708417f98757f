// Creates and owns the fourteen windows of the program, in the order of the form set.
#include "WindowSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include "AboutBox.h"
#include "MainWindow.h"
#include "OptionsDialog.h"
#include "ParamForm.h"
#include "PlotWindow.h"
#include "SketchWindow.h"

namespace ui {

namespace {

template <typename T, typename... Args>
T* create(std::vector<std::unique_ptr<QWidget>>& owned, Args&&... args) {
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = window.get();
    owned.push_back(std::move(window));
    return raw;
}

} // namespace

WindowSet::WindowSet(MessageBoxes& boxes, FileDialogs& dialogs, DesktopViewer& viewer) {
    using plot::PlotKind;
    Windows& w = m_windows;
    w.main = create<MainWindow>(m_owned, boxes, dialogs, viewer);
    w.param = create<ParamForm>(m_owned);
    // The dialogs open over the main window; they are destroyed before it.
    w.about = create<AboutBox>(m_owned, w.main);
    w.ausl = create<PlotWindow>(m_owned, QStringLiteral("AuslForm"), PlotKind::Ausl);
    w.pmax = create<PlotWindow>(m_owned, QStringLiteral("PmaxForm"), PlotKind::Pmax);
    w.zel = create<PlotWindow>(m_owned, QStringLiteral("ZelForm"), PlotKind::Zel);
    w.znorm = create<PlotWindow>(m_owned, QStringLiteral("ZnormForm"), PlotKind::Znorm);
    w.spl = create<PlotWindow>(m_owned, QStringLiteral("SPLForm"), PlotKind::SPL);
    w.skizze = create<SketchWindow>(m_owned);
    w.optionen = create<OptionsDialog>(m_owned, w.main);
    w.splmax = create<PlotWindow>(m_owned, QStringLiteral("SPLmaxForm"), PlotKind::SPLmax);
    w.phia = create<PlotWindow>(m_owned, QStringLiteral("PhiaForm"), PlotKind::Phia);
    w.zelPhase = create<PlotWindow>(m_owned, QStringLiteral("ZelPhaseForm"), PlotKind::ZelPhase);
    w.groupDelay =
        create<PlotWindow>(m_owned, QStringLiteral("GroupDelayForm"), PlotKind::GroupDelay);
    w.main->attachWindows(w);
}

WindowSet::~WindowSet() {
    // The main window last: the others are reached through it until then.
    while (!m_owned.empty())
        m_owned.pop_back();
}

void WindowSet::show() {
    // The windows exist on the screen's side before the main window places them, so that
    // their outer sizes are known; those whose places the user's settings keep get them
    // first.
    m_windows.main->applySettingsWindowGeometry();
    for (QWidget* window : m_windows.all())
        window->winId();
    m_windows.main->placeWindows();
    m_windows.main->show();
    for (QWidget* shown :
         {static_cast<QWidget*>(m_windows.param), static_cast<QWidget*>(m_windows.spl),
          static_cast<QWidget*>(m_windows.zel), static_cast<QWidget*>(m_windows.skizze)})
        shown->show();
    for (PlotWindow* minimised : {m_windows.ausl, m_windows.pmax, m_windows.splmax, m_windows.znorm,
                                  m_windows.phia, m_windows.zelPhase, m_windows.groupDelay})
        minimised->showMinimized();
}

void WindowSet::placeAfterWindowManager() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    constexpr int WaitMilliseconds = 400;
    QElapsedTimer waited;
    waited.start();
    const QWidget* main = m_windows.main;
    while (main->frameGeometry() == main->geometry() && waited.elapsed() < WaitMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    m_windows.main->placeWindows();
    // A window manager may frame the other windows later, or differently: once their frames
    // are known (or after a while), they are placed once more by their real outer sizes.
    constexpr int FrameWaitMilliseconds = 800;
    waited.restart();
    const auto allFramed = [this] {
        for (const QWidget* w : {static_cast<const QWidget*>(m_windows.param),
                                 static_cast<const QWidget*>(m_windows.spl),
                                 static_cast<const QWidget*>(m_windows.zel),
                                 static_cast<const QWidget*>(m_windows.skizze)})
            if (w && w->frameGeometry() == w->geometry())
                return false;
        return true;
    };
    while (!allFramed() && waited.elapsed() < FrameWaitMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (m_windows.main->framesDifferFromPlacement())
        m_windows.main->placeWindows();
}

} // namespace ui
