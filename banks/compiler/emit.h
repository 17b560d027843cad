#pragma once

#include "banks/compiler/bank_source.h"

/// "compiled_banks.h": each module's `bank` and `load_questions`, and `compiled_catalogue()`.
std::string emit_declarations(const std::vector<BankSource>& banks);

/// "compiled_banks.cpp": the constant tables.
std::string emit_tables(const std::vector<BankSource>& banks);

/// "catalogue.txt": a line for each test, its id and its title, for the scripts that list and install them.
std::string emit_listing(const std::vector<BankSource>& banks);
