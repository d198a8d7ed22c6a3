// The persistent picture control.
#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_canvas.h"

namespace emu {

// The picture starts as one white pixel. Mouse tracking lets moves without a pressed button reach
// mouseMoveEvent, and so OnMouseMove.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent), pixmap_(1, 1) {
  pixmap_.fill(Qt::white);
  setMouseTracking(true);
}

// Each side is clamped to at least 1. A new pixmap is made only when the size changes: the old
// picture is drawn at the top-left of a white one of the new size, so growing keeps the drawing
// and shrinking crops it.
void PictureBox::SetPictureSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (pixmap_.width() != width || pixmap_.height() != height) {
    QPixmap bigger(width, height);
    bigger.fill(Qt::white);
    QPainter p(&bigger);
    p.drawPixmap(0, 0, pixmap_);
    p.end();
    pixmap_ = bigger;
  }
  resize(width, height);
}

// The inner block ends the QtCanvas before the recorder replays the same painter. The canvas's
// State() is kept in state_ so that the next Draw starts from it.
void PictureBox::Draw(const std::function<void(Canvas&)>& painter) {
  {
    QtCanvas canvas(pixmap_, state_);
    painter(canvas);
    state_ = canvas.State();
  }
  if (recorder_ != nullptr) painter(*recorder_);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, pixmap_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnClick) {
    QPoint pos = event->position().toPoint();
    OnClick(pos.x(), pos.y());
  }
}

// Without OnDoubleClick, the second press of a fast pair goes to OnClick, so a click handler alone
// still sees every press.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QPoint pos = event->position().toPoint();
    if (OnDoubleClick)
      OnDoubleClick(pos.x(), pos.y());
    else if (OnClick)
      OnClick(pos.x(), pos.y());
  }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) {
    QPoint pos = event->position().toPoint();
    OnMouseMove(pos.x(), pos.y());
  }
}

void PictureBox::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave();
}

}  // namespace emu
