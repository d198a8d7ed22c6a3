// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows-1251 codec: any bytes become valid UTF-8 and come back as they
// were; any text becomes one byte per character it holds.
#include "fuzz/fuzz_check.h"
#include "platform/cp1251.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::string utf8 = Cp1251ToUtf8(bytes);
  fuzz::Require(IsValidUtf8(utf8), "the conversion gives valid UTF-8");
  fuzz::Require(Utf8ToCp1251(utf8) == bytes, "every byte round-trips");
  const std::string back = Utf8ToCp1251(bytes);
  fuzz::Require(back.size() <= bytes.size(), "never more bytes than the text has");
  if (IsValidUtf8(bytes)) fuzz::Require(IsValidUtf8(Cp1251ToUtf8(back)), "a text converts both ways");
  return 0;
}
