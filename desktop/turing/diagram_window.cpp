// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram window: its layout on program changes, its zoom and
// scrolling, its highlight of the run and its tooltips.
#include "desktop/turing/diagram_window.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "analysis/diagram_drawing.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "desktop/qt/qt_canvas.h"
#include "desktop/qt/qt_text.h"
#include "turing/texts.h"

namespace emu {

namespace {

inline constexpr double kZoomStep = 1.25;
inline constexpr double kSmallestScale = 0.1;
inline constexpr double kLargestScale = 4.0;
// Fitting never blows a small diagram up beyond this.
inline constexpr double kLargestFit = 1.5;

bool SameProgram(const TTuringProgram& a, const TTuringProgram& b) {
  return a.SymbolCount == b.SymbolCount && a.Alphabet == b.Alphabet && a.Table == b.Table &&
         a.StateComments == b.StateComments;
}

}  // namespace

// The picture inside the scroll area.
class DiagramView : public QWidget {
 public:
  explicit DiagramView(DiagramWindow& window) : window_(window) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* event) override { window_.Paint(*this, event->rect()); }
  void wheelEvent(QWheelEvent* event) override {
    if (!(event->modifiers() & Qt::ControlModifier)) {
      event->ignore();
      return;
    }
    const int steps = event->angleDelta().y() / 120;
    const QPoint at = mapTo(parentWidget(), event->position().toPoint());
    window_.ZoomAt(steps != 0 ? steps : (event->angleDelta().y() > 0 ? 1 : -1), at);
    event->accept();
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const std::string comment = window_.CommentAt(help->pos().x(), help->pos().y());
      if (comment.empty())
        QToolTip::hideText();
      else
        QToolTip::showText(help->globalPos(), ToQ(comment), this);
      return true;
    }
    return QWidget::event(event);
  }

 private:
  DiagramWindow& window_;
};

// A tool window of the Turing window: a plain window of it goes behind it
// after any click there or after a file dialog of it closes.
DiagramWindow::DiagramWindow(TuringWindow& turing) : QWidget(&turing, Qt::Tool), turing_(turing) {
  setWindowTitle(QText(TTuringText::DiagramCaption));
  setObjectName("diagramWindow");
  // The Turing window keeps the keyboard: F8 and F9 there go on stepping and running.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Base);
  view_ = new DiagramView(*this);
  scroll_->setWidget(view_);
  layout->addWidget(scroll_);
  turing.SetDiagram(this);
}

DiagramWindow::~DiagramWindow() {
  if (followed_) turing_.SetDiagram(nullptr);
}

void DiagramWindow::OpenFollower() {
  if (isVisible()) {
    raise();
    return;
  }
  // Over the lower right of the Turing window, clear of its menu bar.
  const QRect main = turing_.geometry();
  setGeometry(main.x() + main.width() * 2 / 5, main.y() + main.height() / 5, main.width() * 3 / 5 - 10,
              main.height() * 3 / 4);
  show();
  Follow();
  if (fit_) Rescale(FittingScale(), true);
}

void DiagramWindow::Follow() {
  if (!isVisible()) return;
  const TTuringMachine& machine = turing_.Machine();
  if (!hasLayout_ || !SameProgram(machine.Program, laidOut_)) LayOut();
  const TDiagramHighlight highlight = HighlightOfRun(machine, Shared().Status);
  if (highlight != highlight_) {
    const bool moved = highlight.State != highlight_.State;
    highlight_ = highlight;
    view_->update(RedrawHighlight());
    if (moved) KeepCurrentStateInView();
  }
}

void DiagramWindow::KeepCurrentStateInView() {
  const TDiagramNode* node = highlight_.State != 0 ? diagram_.Node(highlight_.State) : nullptr;
  if (node == nullptr) return;
  const TDiagramRect box = DiagramNodeBounds(*node, scale_);
  // With the margin's room around it, so that the state is not at the very edge.
  scroll_->ensureVisible((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2,
                         (box.Right - box.Left) / 2 + kDiagramMargin, (box.Bottom - box.Top) / 2 + kDiagramMargin);
}

void DiagramWindow::LayOut() {
  laidOut_ = turing_.Machine().Program;
  hasLayout_ = true;
  diagram_ = BuildStateDiagram(laidOut_);
  layoutError_.clear();
  if (!LayOutStateDiagram(diagram_, layoutError_)) diagram_ = TStateDiagram{};
  ++layoutCount_;
  Rescale(fit_ ? FittingScale() : scale_, fit_);
}

double DiagramWindow::FittingScale() const {
  if (diagram_.Width <= 0 || diagram_.Height <= 0) return 1;
  const QSize room = scroll_->maximumViewportSize();
  const double fit = std::min((room.width() - 2.0 * kDiagramMargin) / diagram_.Width,
                              (room.height() - 2.0 * kDiagramMargin) / diagram_.Height);
  return std::clamp(fit, kSmallestScale, kLargestFit);
}

void DiagramWindow::Rescale(double scale, bool fit) {
  scale_ = std::clamp(scale, kSmallestScale, kLargestScale);
  fit_ = fit;
  fontSize_ = 0;
  pictureStale_ = true;
  view_->resize(PictureWidth(), PictureHeight());
  view_->update();
}

void DiagramWindow::ZoomBy(int steps) {
  const QSize room = scroll_->viewport()->size();
  ZoomAt(steps, QPoint(room.width() / 2, room.height() / 2));
}

void DiagramWindow::ZoomAt(int steps, QPoint viewportPoint) {
  // The point of the drawing (in points) under the viewport's point.
  const QPoint picture = viewportPoint - view_->pos();
  const double x = (picture.x() - kDiagramMargin) / scale_, y = (picture.y() - kDiagramMargin) / scale_;
  Rescale(scale_ * std::pow(kZoomStep, steps), false);
  // The scroll bars' ranges follow the view's new size at once; the bars then
  // put that point back under the viewport's point.
  scroll_->horizontalScrollBar()->setValue(kDiagramMargin + static_cast<int>(std::lround(x * scale_)) -
                                           viewportPoint.x());
  scroll_->verticalScrollBar()->setValue(kDiagramMargin + static_cast<int>(std::lround(y * scale_)) -
                                         viewportPoint.y());
}

QWidget& DiagramWindow::View() const { return *view_; }

void DiagramWindow::FitToWindow() { Rescale(FittingScale(), true); }

void DiagramWindow::Retranslate() {
  setWindowTitle(QText(TTuringText::DiagramCaption));
  if (layoutError_.empty()) return;
  pictureStale_ = true;
  view_->update();
}

int DiagramWindow::PictureWidth() const { return DiagramPictureWidth(diagram_, scale_); }
int DiagramWindow::PictureHeight() const { return DiagramPictureHeight(diagram_, scale_); }

void DiagramWindow::DrawOn(Canvas& canvas) { DrawPart(canvas, highlight_, 0, 0); }

// The picture from (left, top) on, or what Graphviz said where it failed.
void DiagramWindow::DrawPart(Canvas& canvas, const TDiagramHighlight& highlight, int left, int top) {
  if (!layoutError_.empty()) {
    canvas.SetBrushColor(kWhite);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.TextOut(kDiagramMargin - left, kDiagramMargin - top,
                   Text(TTuringText::DiagramNotBuilt) + Utf8ToCp1251(layoutError_));
    return;
  }
  if (fontSize_ == 0) fontSize_ = DiagramFontSize(canvas, diagram_, scale_);
  DrawStateDiagram(canvas, diagram_, highlight, scale_, fontSize_, left, top);
}

QRect DiagramWindow::RedrawHighlight() {
  const QRect old = highlightArea_;
  highlightArea_ = QRect();
  highlightPart_ = QPixmap();
  if (pictureStale_ || !layoutError_.empty()) return old;
  QPixmap scratch(1, 1);
  QtCanvas measure(scratch);
  const TDiagramRect bounds = DiagramHighlightBounds(measure, diagram_, highlight_, scale_, fontSize_);
  const QRect area = QRect(QPoint(bounds.Left, bounds.Top), QPoint(bounds.Right - 1, bounds.Bottom - 1))
                         .intersected(pictureArea_);
  if (area.isEmpty()) return old;
  highlightArea_ = area;
  highlightPart_ = picture_.copy(area.translated(-pictureArea_.topLeft()));
  QtCanvas canvas(highlightPart_);
  DrawDiagramHighlight(canvas, diagram_, highlight_, scale_, fontSize_, area.left(), area.top());
  return old.united(area);
}

QRect DiagramWindow::ShownPart() const {
  return QRect(-view_->pos(), scroll_->viewport()->size()).intersected(view_->rect());
}

void DiagramWindow::Paint(QWidget& target, const QRect& area) {
  // Only the part shown is drawn, so what the window keeps is the viewport's
  // size whatever the zoom (a part asked for outside it is drawn alone).
  if (pictureStale_ || !pictureArea_.contains(area)) {
    const QRect shown = ShownPart();
    pictureArea_ = shown.contains(area) ? shown : area.intersected(target.rect());
    picture_ = QPixmap(pictureArea_.size());
    {
      QtCanvas canvas(picture_);
      DrawPart(canvas, TDiagramHighlight{}, pictureArea_.left(), pictureArea_.top());
    }
    pictureStale_ = false;
    RedrawHighlight();
  }
  QPainter painter(&target);
  painter.drawPixmap(area, picture_, area.translated(-pictureArea_.topLeft()));
  if (!highlightPart_.isNull() && highlightArea_.intersects(area))
    painter.drawPixmap(highlightArea_.topLeft(), highlightPart_);
}

std::string DiagramWindow::CommentAt(int x, int y) const {
  const TDiagramNode* node = DiagramNodeAt(diagram_, scale_, x, y);
  return node != nullptr ? node->Comment : std::string();
}

void DiagramWindow::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    // The run's keys act as in the Turing window, through its own handling.
    case Qt::Key_Escape:
    case Qt::Key_F8:
    case Qt::Key_F9: {
      QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
      QCoreApplication::sendEvent(&turing_, &copy);
      return;
    }
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      if (control) return ZoomBy(1);
      break;
    case Qt::Key_Minus:
      if (control) return ZoomBy(-1);
      break;
    case Qt::Key_0:
      if (control) return FitToWindow();
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (fit_) Rescale(FittingScale(), true);
}

}  // namespace emu
