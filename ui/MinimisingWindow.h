// A window that lives as long as the program: closing it only minimises it.
#pragma once

#include <QWidget>

namespace ui {

// The plot windows, the sketch and the "Misc" window. `closeForGood` closes it when the
// program ends.
class MinimisingWindow : public QWidget {
    Q_OBJECT
public:
    explicit MinimisingWindow(QWidget* parent = nullptr);

    void closeForGood();

    // The smallest size of the whole window, the window system's frame included. Until the
    // window is framed the client area keeps that size as its minimum; afterwards the
    // client minimum is this size less the frame.
    void setMinimumOuterSize(QSize outer);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitMinimumToFrame();

    bool m_closing = false;
    QSize m_minimumOuter;
};

} // namespace ui
