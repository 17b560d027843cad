/*
 * Copies a compiled bank's constants into the header and the question table. load_bank empties the
 * rows and sets the counts to zero, then lets append_bank do the filling. append_bank starts after
 * the counts it finds, so further banks can be joined to the first.
 */
#include "banks/format/bank.h"

#include <algorithm>

namespace {

constexpr const char* author_address = "questions@kavlo.example";

void store(const Bank& bank, const BankQuestion& question, int category, question_record& record)
{
    // Offset 0 gives a null QString; any other is read as UTF-8 up to the text's null.
    const auto text = [&](TextOffset offset) { return offset == 0 ? QString() : QString(bank.texts + offset); };
    record.stem = text(question.stem);
    std::ranges::transform(question.answers, record.answers.begin(), text);
    record.correct = question.correct;
    record.explanation = text(question.explanation);
    record.question_type = question.question_type;
    std::ranges::transform(question.diagrams, record.diagrams.begin(), text);
    std::ranges::transform(question.exhibits, record.exhibits.begin(), text);
    record.clue = text(question.clue);
    record.reference = text(question.reference);
    record.category = category;
    record.page_ref = text(question.page_ref);
}

} // namespace

void load_bank(const Bank& bank, TestHeader& header, QuestionTable& table)
{
    if (bank.test_id)
        header.test_id = header.part_number = bank.test_id;
    header.product_name = header.test_title = bank.product_name;
    header.author = header.contact_address = author_address;
    header.test_description = bank.test_description;
    header.release = bank.release;
    header.use_categories = bank.use_categories;

    // A blank question overwrites the bank's fields in every row, so a shorter bank leaves nothing
    // of a longer one behind.
    for (int row = 1; row <= last_row; ++row)
        store(bank, {}, 1, table[row]);
    std::ranges::fill(header.category_names, QString());
    header.category_count = 0;
    header.question_count = 0;
    append_bank(bank, header, table);
}

void append_bank(const Bank& bank, TestHeader& header, QuestionTable& table)
{
    // With 5 categories loaded, the new bank's category 2 becomes 7. The row is counted up before
    // use, so the first question of all goes to row 1.
    for (const BankQuestion& question : bank.questions)
        store(bank, question, header.category_count + question.category, table[++header.question_count]);
    int category = header.category_count;
    for (const char* name : bank.category_names)
        header.category_names.at(++category) = name;
    // Raised only now, since the questions and names above are shifted by the old count.
    header.category_count += bank.category_count;
}
