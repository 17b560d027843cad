#pragma once

#include "core/engine_state.h"

/// The test id in a command line. The letters "a" and "p" are switches and no part of it.
QString test_id_of(const QString& command_line);

/// Loads the test that the command line names; false if the catalogue has none of that id.
/// The CCNA test comes with the database chosen last.
bool select_test_bank(EngineState& state);

bool is_ccna(const TestHeader& header);

/// The line of the results file that holds a row's outcome. The three CCNA databases share one file, in which every
/// question stands where the full set has it.
int results_line(const EngineState& state, int row);
