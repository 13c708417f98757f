// A window that lives as long as the program: closing it only minimises it.
#include "MinimisingWindow.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace ui {

MinimisingWindow::MinimisingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void MinimisingWindow::closeForGood() {
    m_closing = true;
    close();
}

void MinimisingWindow::setMinimumOuterSize(QSize outer) {
    m_minimumOuter = outer;
    setMinimumSize(outer);
    fitMinimumToFrame();
}

void MinimisingWindow::fitMinimumToFrame() {
    if (!m_minimumOuter.isValid())
        return;
    const QSize frame = (frameGeometry().size() - size()).expandedTo(QSize(0, 0));
    const QSize client = (m_minimumOuter - frame).expandedTo(QSize(0, 0));
    if (client != minimumSize())
        setMinimumSize(client);
}

// The frame becomes known when the window system has framed the window; it reports that
// with a move or a resize.
void MinimisingWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitMinimumToFrame();
}

void MinimisingWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitMinimumToFrame();
}

void MinimisingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitMinimumToFrame();
}

void MinimisingWindow::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    showMinimized();
}

} // namespace ui
