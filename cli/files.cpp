// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the files and folders the checker is given.
#include "cli/files.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/program_files.h"

namespace emu::cli {

namespace fs = std::filesystem;

// The status is asked for with an error code, so it never throws; a path whose status cannot be
// read gives no existing type and so counts as missing.
TNamedBytes ReadNamedFile(const std::string& path) {
  TNamedBytes file{path, "", TFileRead::Read};
  std::error_code error;
  const auto status = fs::status(path, error);
  if (!fs::exists(status)) {
    file.Read = TFileRead::Missing;
  } else if (!fs::is_regular_file(status)) {
    file.Read = TFileRead::NotAFile;
  } else if (auto bytes = ReadFileBytes(path)) {
    file.Bytes = std::move(*bytes);
  } else {
    file.Read = TFileRead::Unreadable;
  }
  return file;
}

namespace {

// A folder's .trn and .mar files at any depth (folder links not followed).
void FindPrograms(const fs::path& folder, std::vector<fs::path>& found, std::ostream& err) {
  std::error_code error;
  // Errors are taken by code: a folder that cannot be listed ends its own listing without
  // throwing, and the search of the other folders goes on.
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    // A link to a folder is not followed, so a link cycle cannot make the search recurse for ever.
    if (it->is_directory(typeError) && !it->is_symlink(typeError))
      FindPrograms(it->path(), found, err);
    else if (it->is_regular_file(typeError) && ProgramKind(it->path().string()) != TFileKind::Unknown)
      found.push_back(it->path());
  }
  // Files found before the error stay in found; the folder is reported once.
  if (error) err << folder.string() << ": the folder cannot be read (" << error.message() << ")\n";
}

}  // namespace

std::vector<std::string> ListPrograms(const std::vector<std::string>& arguments, std::ostream& err) {
  std::vector<std::string> paths;
  std::set<fs::path> seen;
  const auto add = [&](const fs::path& path) {
    std::error_code error;
    // Duplicates are found by the weakly canonical path, so "a/../b.trn" and "b.trn" count once,
    // the first spelling met being kept; when canonicalizing fails the path as given is the key.
    const fs::path key = fs::weakly_canonical(path, error);
    if (seen.insert(error ? path : key).second) paths.push_back(path.string());
  };
  for (const std::string& argument : arguments) {
    std::error_code error;
    // Anything that is not a folder, a missing path too, is passed on as a file, so reading it
    // later says why it cannot be read.
    if (!fs::is_directory(argument, error)) {
      add(argument);
      continue;
    }
    std::vector<fs::path> found;
    FindPrograms(argument, found, err);
    // Sorting puts a folder's files in path order whatever order the directory lists them in.
    std::sort(found.begin(), found.end());
    for (const fs::path& path : found) add(path);
  }
  return paths;
}

}  // namespace emu::cli
