/*
 * Finds the test bank named on the command line in the compiled catalogue and has its entry fill
 * the shared header and question table. For the CCNA test a further bank may then be loaded into
 * the same two, and the row numbers of the results file shift to match.
 */
#include "core/catalogue.h"

#include "banks/CCNA_COMBO_1.h"
#include "compiled_banks.h"

#include <algorithm>

QString test_id_of(const QString& command_line)
{
    // Only the lowercase letters go, wherever they stand: "aaaa123p" gives "123". A catalogue id
    // that held either letter could not be found.
    return command_line.trimmed().remove('a').remove('p');
}

bool select_test_bank(EngineState& state)
{
    const auto catalogue = compiled_catalogue();
    const auto entry = std::ranges::find(catalogue, test_id_of(state.command_line), &CatalogueEntry::test_id);
    if (entry == catalogue.end())
        return false;

    entry->load_questions(state.header, state.question_table);
    if (is_ccna(state.header) && state.ccna_database == CcnaDatabase::icnd)
        SERIES_6_1::load_questions(state.header, state.question_table);
    if (is_ccna(state.header) && state.ccna_database == CcnaDatabase::full)
        CCNA_COMBO_1::load_questions(state.header, state.question_table);
    return true;
}

bool is_ccna(const TestHeader& header)
{
    return header.test_id == CCNA_801_1::bank.test_id;
}

int results_line(const EngineState& state, int row)
{
    const bool second_half = is_ccna(state.header) && state.ccna_database == CcnaDatabase::icnd;
    return second_half ? row + static_cast<int>(CCNA_801_1::bank.questions.size()) : row;
}
