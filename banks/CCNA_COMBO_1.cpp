/*
 * Loads two banks as one test: load_bank replaces what the header and the table hold, so it must
 * run before append_bank adds the second bank.
 */
#include "banks/CCNA_COMBO_1.h"

#include "compiled_banks.h"

void CCNA_COMBO_1::load_questions(TestHeader& header, QuestionTable& table)
{
    Bank first_half = CCNA_801_1::bank;
    // With a null id, load_bank leaves the header's test id and part number as they were.
    first_half.test_id = nullptr;
    first_half.test_description = "Combo database of 50011 and 51111 databases for the CCNA exam.";
    first_half.release = "5.11";
    load_bank(first_half, header, table);
    append_bank(SERIES_6_1::bank, header, table);
}
