// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File permissions that hold even when the tests run as root (as CI does): root
// reads and writes any file whatever its mode bits, so a test of a file without
// read permission or of a read-only folder would prove nothing there.
#pragma once

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace emu::test {

// While this lives, the mode bits of files and folders hold for this thread and
// for the programs it starts (the checker): as root it lays down the rights to
// pass them by, and takes them up again at the end. Active() is false when it
// could not (a root without the right to change its securebits).
class ScopedPermissionChecks {
 public:
  ScopedPermissionChecks() {
    if (geteuid() != 0) {
      active_ = true;
      return;
    }
    oldBits_ = prctl(PR_GET_SECUREBITS);
    if (oldBits_ < 0 || syscall(SYS_capget, &header_, old_) != 0) return;
    // A program root starts gets no rights either.
    if (prctl(PR_SET_SECUREBITS, oldBits_ | SECBIT_NOROOT) != 0) return;
    bitsSet_ = true;
    __user_cap_data_struct reduced[2] = {old_[0], old_[1]};
    reduced[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
    capsDropped_ = syscall(SYS_capset, &header_, reduced) == 0;
    active_ = capsDropped_;
  }
  ~ScopedPermissionChecks() {
    if (capsDropped_) syscall(SYS_capset, &header_, old_);
    if (bitsSet_) prctl(PR_SET_SECUREBITS, oldBits_);
  }
  ScopedPermissionChecks(const ScopedPermissionChecks&) = delete;
  ScopedPermissionChecks& operator=(const ScopedPermissionChecks&) = delete;

  bool Active() const { return active_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct old_[2]{};
  int oldBits_ = 0;
  bool bitsSet_ = false;
  bool capsDropped_ = false;
  bool active_ = false;
};

}  // namespace emu::test
