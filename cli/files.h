// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's files on disk: a file named on the command line read into
// named bytes (or why it could not be), and a class's program files found in
// folders.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "analysis/checker_loading.h"

namespace emu::cli {

// The file at path, its name the path as given.
TNamedBytes ReadNamedFile(const std::string& path);

// The program files named: a file as given, a folder's .trn and .mar files at
// any depth in path order; each file once. A folder that cannot be listed is
// reported on err and the rest read on.
std::vector<std::string> ListPrograms(const std::vector<std::string>& arguments, std::ostream& err);

}  // namespace emu::cli
