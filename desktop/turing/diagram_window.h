// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Диаграмма состояний" window: the state diagram of the Turing window's
// program, laid out once per program change, scaled to fit or zoomed, and
// following the run step by step. A tool window of the Turing window: it takes
// input while that window is shown modally, stays above it (and above no other
// program), and is shown without taking the keyboard from it.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <string>

#include "analysis/diagram.h"
#include "desktop/shared/ui_language.h"
#include "desktop/turing/turing_window.h"

class QScrollArea;

namespace emu {

class Canvas;
class DiagramView;

class DiagramWindow : public QWidget, public TuringFollower, public LanguageFollower {
  Q_OBJECT
 public:
  explicit DiagramWindow(TuringWindow& turing);
  ~DiagramWindow() override;

  // Opens the window beside the Turing window's menus, or raises it.
  void OpenFollower() override;
  // Lays the diagram out again when the program differs from the one laid
  // out, and moves the highlight to where the run stands. Nothing while closed.
  void Follow() override;
  void Unfollow() override { followed_ = false; }
  // The caption and the message of a layout that failed; the diagram itself
  // holds no text of the tables.
  void Retranslate() override;

  const TStateDiagram& Diagram() const { return diagram_; }
  const TDiagramHighlight& Highlight() const { return highlight_; }
  // How many layouts have run since the window was made.
  int LayoutCount() const { return layoutCount_; }
  double Scale() const { return scale_; }
  bool FitsWindow() const { return fit_; }
  // What Graphviz said when the layout failed; empty otherwise.
  const std::string& LayoutError() const { return layoutError_; }

  // Zoom: a step in or out about the middle of the view (Ctrl + "+"/"-") or
  // about a point of the view's viewport (Ctrl + wheel at the pointer), which
  // stays over the same place of the diagram; or back to fit (Ctrl + 0).
  void ZoomBy(int steps);
  void ZoomAt(int steps, QPoint viewportPoint);
  void FitToWindow();
  QScrollArea& ScrollArea() const { return *scroll_; }
  QWidget& View() const;
  // The largest picture the window keeps: a part of the view's viewport at most.
  QSize KeptPictureSize() const { return picture_.size().expandedTo(highlightPart_.size()); }

  // The diagram as the window shows it, drawn onto a canvas of the picture's size.
  void DrawOn(Canvas& canvas);
  int PictureWidth() const;
  int PictureHeight() const;

  // Paints a part of the picture: the diagram without highlight in the part
  // shown, drawn again after a layout, a zoom or a scroll, and over it the
  // highlight's part.
  void Paint(QWidget& target, const QRect& area);
  // The comment of the state under a point of the picture, Windows-1251.
  std::string CommentAt(int x, int y) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();
  // Draws the highlight's part of the picture again; returns where the old
  // and the new highlight were.
  QRect RedrawHighlight();
  void DrawPart(Canvas& canvas, const TDiagramHighlight& highlight, int left, int top);
  void Rescale(double scale, bool fit);
  double FittingScale() const;
  // The part of the picture the viewport shows, in the view's coordinates.
  QRect ShownPart() const;
  void KeepCurrentStateInView();

  TuringWindow& turing_;
  bool followed_ = true;  // false once the Turing window has begun to go
  QScrollArea* scroll_ = nullptr;
  DiagramView* view_ = nullptr;
  TTuringProgram laidOut_;  // the program the diagram shows
  bool hasLayout_ = false;
  TStateDiagram diagram_;
  TDiagramHighlight highlight_;
  std::string layoutError_;
  int layoutCount_ = 0;
  double scale_ = 1;
  bool fit_ = true;
  int fontSize_ = 0;  // 0: to be worked out for the present layout and scale
  QPixmap picture_;  // the part pictureArea_ of the picture, without highlight
  QRect pictureArea_;
  bool pictureStale_ = true;
  QPixmap highlightPart_;  // the picture's part under the highlight, with it
  QRect highlightArea_;
};

}  // namespace emu
