// Runs the GUI test classes with one QApplication on the offscreen platform.
#include <QApplication>
#include <QTest>
#include <memory>

#include "Appearance.h"

QObject* makeStartupTest();
QObject* makeMainWindowTest();
QObject* makePlotWindowsTest();
QObject* makePlotWorkTest();
QObject* makeCrossoverPageTest();
QObject* makeFileMenuTest();
QObject* makeLivePreviewTest();
QObject* makeSketchWindowTest();
QObject* makeHtmlExportTest();
QObject* makeMeasurementsTest();
QObject* makeDriverFitDialogTest();
QObject* makeBuildingPlansDialogTest();

int main(int argc, char** argv) {
    // Offscreen is only the default; a QT_QPA_PLATFORM set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // Closing test windows therefore does not end the application between tests.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Appearance::apply(application);
    int failed = 0;
    // Each class runs in turn with the same arguments; failed sums the counts returned by qExec,
    // and the exit code reduces that to 0 or 1.
    for (auto make : {makeStartupTest, makeMainWindowTest, makePlotWindowsTest, makePlotWorkTest,
                      makeCrossoverPageTest, makeLivePreviewTest, makeFileMenuTest,
                      makeSketchWindowTest, makeHtmlExportTest, makeMeasurementsTest,
                      makeDriverFitDialogTest, makeBuildingPlansDialogTest}) {
        // unique_ptr deletes each test object before the next class starts.
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
