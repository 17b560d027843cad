#pragma once

#include "platform/ini_file.h"
#include "simulators/router.h"

/// The router's state as section "general" of an answer file, under the keys that the tasks are graded by.
/// `expected_lines` is "answers.txt". It is looked at only to learn whether a task joins an address and its mask with a
/// blank or with an underscore.
IniFile report_state(const Router& router, const QString& expected_lines);
