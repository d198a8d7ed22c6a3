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

// The decimal number at the start of [at, end) as strtod reads one (a sign,
// digits with or without a point, an exponent), into number, and where it
// stops: at itself when there is none. The very value strtod gives while the
// digits fit 53 bits and the power of ten is 10^22 at most, as Graphviz's
// numbers always do; a rounding or so from it beyond.
const char* ReadDecimal(const char* at, const char* end, double& number);

}  // namespace emu
