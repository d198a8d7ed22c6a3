// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The crossings between the page's values and the core's that every binding
// file uses: bytes, texts, grids, optional messages, task reports, seeds and
// the checker's answers.
#pragma once

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/checker_loading.h"
#include "common/session.h"

namespace emu::web {

using emscripten::val;

inline std::string BytesOf(const val& array) {
  const size_t n = array["length"].as<size_t>();
  std::string bytes(n, '\0');
  val view(emscripten::typed_memory_view(n, reinterpret_cast<unsigned char*>(bytes.data())));
  view.call<void>("set", array);
  return bytes;
}

inline val ArrayOfBytes(const std::string& bytes) {
  const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
  return val::global("Uint8Array").new_(view);
}

inline val ArrayOf(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

inline val GridOf(const std::vector<std::vector<std::string>>& cells) {
  val rows = val::array();
  for (const auto& row : cells) rows.call<void>("push", ArrayOf(row));
  return rows;
}

inline std::vector<std::vector<std::string>> CellsOf(const val& rows) {
  std::vector<std::vector<std::string>> cells;
  const int n = rows["length"].as<int>();
  for (int i = 0; i < n; ++i) cells.push_back(emscripten::vecFromJSArray<std::string>(rows[i]));
  return cells;
}

// A checker command's {out, err, status, russianErr}.
inline val AnswerOf(const TCheckerResult& answer) {
  val result = val::object();
  result.set("out", answer.Out);
  result.set("err", answer.Err);
  result.set("status", answer.Status);
  result.set("russianErr", answer.RussianErr);
  return result;
}

inline val OrNull(const std::optional<std::string>& text) { return text ? val(*text) : val::null(); }

// A results row taken to the emulator: its kind ("none", "loaded", "refused") and the refusal.
inline val RowLoadOf(const TRowLoad& load) {
  static constexpr const char* kKinds[] = {"none", "loaded", "refused"};
  val result = val::object();
  result.set("kind", std::string(kKinds[static_cast<int>(load.Kind)]));
  result.set("message", load.Message);
  return result;
}

inline val ReportOf(const TTestReport& report) {
  val result = val::object();
  result.set("task", report.TaskText);
  val rows = val::array();
  for (const TTestRow& row : report.Rows) {
    val r = val::object();
    r.set("initial", row.Initial);
    r.set("expected", row.Expected);
    r.set("obtained", row.Obtained);
    r.set("passed", row.Passed);
    rows.call<void>("push", r);
  }
  result.set("rows", rows);
  result.set("passed", report.Passed);
  return result;
}

// A seed from the page: the text of a whole decimal number from 0 to
// 2^64 - 1 (what the checker's --seed takes), or a whole number up to 2^53,
// the largest a JS number holds exactly. Anything else (a sign, a fraction,
// NaN, a number too large) would be taken as some other seed, so it gives the
// clock's draw, as no seed does.
inline uint64_t SeedOf(const val& seed) {
  if (seed.isString()) {
    const std::string text = seed.as<std::string>();
    uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (!text.empty() && error == std::errc() && stop == end) return value;
  } else if (seed.isNumber()) {
    const double value = seed.as<double>();
    if (value >= 0 && value <= 9007199254740992.0 && value == std::floor(value)) return static_cast<uint64_t>(value);
  }
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A text the page may leave out (null or undefined).
inline std::optional<std::string> OptionalText(const val& text) {
  if (text.isNull() || text.isUndefined()) return std::nullopt;
  return text.as<std::string>();
}

// An editor's refusal: {row, column, message, cells}, or null when accepted.
inline val RefusalJs(const std::optional<TEditorRefusal>& refusal) {
  if (!refusal) return val::null();
  val result = val::object();
  result.set("row", refusal->Row);
  result.set("column", refusal->Column);
  result.set("message", refusal->Message);
  result.set("cells", GridOf(refusal->Cells));
  return result;
}

// The checker's test: the report, or {error}.
inline val TestResultJs(const std::optional<TTestReport>& report, const std::string& message) {
  if (report) return ReportOf(*report);
  val result = val::object();
  result.set("error", message);
  return result;
}

}  // namespace emu::web
