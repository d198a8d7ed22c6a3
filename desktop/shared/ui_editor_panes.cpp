// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Applying the editor pane layout to the widgets.
#include "desktop/shared/ui_editor_panes.h"

#include <QWidget>

#include "common/text_utils.h"
#include "desktop/shared/ui_shared.h"

namespace emu {

void LayoutEditorPanes(QWidget& button1, QWidget& button2, QWidget& scrollBox, int h, QWidget& helpMemo) {
  const TEditorPanes panes = LayoutEditorPanes(h, Shared().HelpShown);
  button1.move(button1.x(), panes.ButtonTop);
  button2.move(button2.x(), panes.ButtonTop);
  scrollBox.resize(scrollBox.width(), panes.ScrollBoxHeight);
  helpMemo.setGeometry(helpMemo.x(), panes.HelpTop, helpMemo.width(), panes.HelpHeight);
}

}  // namespace emu
