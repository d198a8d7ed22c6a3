// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A widget that owns a pixmap and shows it: what is drawn stays until it is
// drawn over, like the windows' picture controls.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace emu {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Resizes the widget and its bitmap (the old picture is kept where it fits).
  void SetPictureSize(int width, int height);
  const QPixmap& Pixmap() const;

  // Draws through a canvas on the pixmap, then repaints the widget. The pen,
  // brush and font stay from one drawing to the next, as on a picture control's
  // own canvas. A recorder, when set, receives the same calls (used by the tests).
  void Draw(const std::function<void(Canvas&)>& painter);
  void SetRecorder(Canvas* recorder) { recorder_ = recorder; }

  // Texts drawn cut short: hovering over one's place shows it whole. A new
  // drawing may cover them, so Draw forgets them.
  void SetTips(std::vector<TTextTip> tips) { tips_ = std::move(tips); }
  const std::vector<TTextTip>& Tips() const { return tips_; }
  // The whole text of the tip at (x, y), empty where there is none.
  std::string TipAt(int x, int y) const;

  std::function<void(int x, int y)> OnClick;
  std::function<void(int x, int y)> OnDoubleClick;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void()> OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The bitmap is made, white, when it is first drawn on or read: a window
  // lays its pictures out several times before it draws, and a blank picture
  // needs no memory to be shown.
  void Materialize() const;

  mutable QPixmap pixmap_;
  QSize size_{1, 1};
  TCanvasState state_;
  Canvas* recorder_ = nullptr;
  std::vector<TTextTip> tips_;
};

}  // namespace emu
