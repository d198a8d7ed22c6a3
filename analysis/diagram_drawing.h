// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram drawn on a canvas from its layout, at a scale, with the
// run's place in it highlighted; and which node lies under a point.
#pragma once

#include "analysis/diagram.h"
#include "platform/canvas.h"

namespace emu {

// The white border around the drawing, in pixels.
inline constexpr int kDiagramMargin = 10;

// The picture a laid-out diagram needs at a scale (pixels a point).
int DiagramPictureWidth(const TStateDiagram& diagram, double scale);
int DiagramPictureHeight(const TStateDiagram& diagram, double scale);

// The type size of every label at a scale: the largest in which each edge's
// lines (a bold one too) fit the box Graphviz left for them and each state's
// name fits its circle. It depends on the diagram and the scale only, so a
// window works it out once per layout or zoom.
int DiagramFontSize(Canvas& canvas, const TStateDiagram& diagram, double scale);

// Clears the canvas and draws the diagram in that type: the current state
// filled with the colour of the table's current cell, the edge of the last
// step drawn thicker in it and its label line in bold. The canvas holds the
// part of the picture from (originX, originY) on, as large as the canvas, so
// a window draws only what it shows at any zoom; only what meets that part is
// drawn.
void DrawStateDiagram(Canvas& canvas, const TStateDiagram& diagram, const TDiagramHighlight& highlight,
                      double scale, int fontSize, int originX = 0, int originY = 0);

// A part of the picture in pixels, right and bottom exclusive; empty when
// Left >= Right.
struct TDiagramRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TDiagramRect&) const = default;
};

// The highlight alone, drawn over a picture of the diagram without it: the
// last step's edge, the states it joins and the current state, the step's
// label on a cleared box. The canvas holds the part of the picture from
// (originX, originY) on, so a window redraws only the part a step changes.
void DrawDiagramHighlight(Canvas& canvas, const TStateDiagram& diagram, const TDiagramHighlight& highlight,
                          double scale, int fontSize, int originX, int originY);
// The part of the picture DrawDiagramHighlight draws on (empty for no highlight).
TDiagramRect DiagramHighlightBounds(Canvas& canvas, const TStateDiagram& diagram, const TDiagramHighlight& highlight,
                                    double scale, int fontSize);

// The box of a state's node (its stop mark included) in picture pixels.
TDiagramRect DiagramNodeBounds(const TDiagramNode& node, double scale);

// The node under a pixel of that picture, or null.
const TDiagramNode* DiagramNodeAt(const TStateDiagram& diagram, double scale, int x, int y);

}  // namespace emu
