// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The persistent picture control.
#include "desktop/qt/picture_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "desktop/qt/qt_canvas.h"
#include "desktop/qt/qt_text.h"

namespace emu {

// The picture covers the whole widget: nothing under it needs painting first.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // Mouse tracking makes move events arrive with no button held, so OnMouseMove and the tooltips
  // work on hover.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPictureSize(int width, int height) {
  // A size of zero or below becomes 1, so the pixmap and widget are never empty.
  width = std::max(width, 1);
  height = std::max(height, 1);
  size_ = QSize(width, height);
  // An existing pixmap of another size is copied at the top left onto white: growing pads with
  // white, shrinking crops.
  if (!pixmap_.isNull() && pixmap_.size() != size_) {
    QPixmap bigger(width, height);
    bigger.fill(Qt::white);
    QPainter p(&bigger);
    p.drawPixmap(0, 0, pixmap_);
    p.end();
    pixmap_ = bigger;
  }
  resize(width, height);
}

void PictureBox::Materialize() const {
  if (!pixmap_.isNull()) return;
  pixmap_ = QPixmap(size_);
  pixmap_.fill(Qt::white);
}

const QPixmap& PictureBox::Pixmap() const {
  Materialize();
  return pixmap_;
}

// Only what was drawn on is shown again.
void PictureBox::Draw(const std::function<void(Canvas&)>& painter) {
  Materialize();
  // Old tips are dropped, since the new drawing may cover their texts.
  tips_.clear();
  QRect touched;
  {
    // The canvas lives in its own scope so its painter ends before the pixmap is shown or drawn on
    // again.
    QtCanvas canvas(pixmap_, state_);
    painter(canvas);
    // The pen, brush and font are carried over to the next Draw.
    state_ = canvas.State();
    touched = canvas.Touched();
  }
  // With a recorder set, the painter runs a second time, on the recorder.
  if (recorder_ != nullptr) painter(*recorder_);
  // Only the touched rectangle is repainted; a drawing that touched nothing causes no update.
  if (!touched.isEmpty()) update(touched);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // A picture never drawn on shows as white without making the pixmap.
  if (pixmap_.isNull())
    p.fillRect(event->rect(), Qt::white);
  else
    p.drawPixmap(event->rect(), pixmap_, event->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnClick) {
    QPoint pos = event->position().toPoint();
    OnClick(pos.x(), pos.y());
  }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QPoint pos = event->position().toPoint();
    // With only OnClick set, a double click reaches it twice: once from the press and once from
    // here.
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

std::string PictureBox::TipAt(int x, int y) const {
  // The first tip whose box holds the point wins; Right and Bottom are outside the box.
  for (const TTextTip& tip : tips_)
    if (x >= tip.Box.Left && x < tip.Box.Right && y >= tip.Box.Top && y < tip.Box.Bottom) return tip.Text;
  return {};
}

bool PictureBox::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::string text = TipAt(help->pos().x(), help->pos().y());
  if (text.empty()) {
    QToolTip::hideText();
    // Where there is no tip, any shown tooltip is hidden and the event ignored; it is handled
    // either way.
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), ToQ(text), this);
  }
  return true;
}

}  // namespace emu
