// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A graph laid out elsewhere, read back from Graphviz's JSON output (-Tjson,
// as Graphviz compiled to WebAssembly gives it to the page) into the same
// plain structures the desktop's Graphviz fills: positions turned from points
// with y upwards into TGvPoint's y downwards from the top-left corner.
#pragma once

#include <optional>
#include <string>

#include "analysis/graphviz.h"

namespace emu {

// Nothing (error set) when the text is not a laid-out graph in that format.
std::optional<TGvGraph> ReadGraphvizJson(const std::string& json, std::string& error);

}  // namespace emu
