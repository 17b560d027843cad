/*
 * Reads each bank's TOML file into a BankSource and checks it; the emitter writes its tables from
 * the result with no checks of its own. A bank's header comes first, because its categories and
 * test id are needed to judge the questions, which follow one by one. Each question is read
 * through TomlFields, then checked for its flags and for the data files it names. The first fault
 * throws a BankError and ends the whole run, so a partial list of banks is never returned.
 */
#include "banks/compiler/bank_source.h"

#include "banks/compiler/toml_fields.h"
#include "banks/format/markers.h"
#include "banks/format/question_record.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The emitter writes these words unchanged after "QuestionType::", so each must be the name of an
// enumerator.
constexpr std::array question_types{"single_answer", "multi_answer", "fill_in_the_blank", "no_reorder"};

bool is_among(const std::string& text, const auto& texts)
{
    return std::ranges::find(texts, text) != texts.end();
}

// Gives the first diagram if it is one of the marker words, and otherwise an empty text. A marker
// in a later slot does not count.
std::string marker_of(const QuestionSource& question)
{
    return !question.diagrams.empty() && is_among(question.diagrams[0], marker::all) ? question.diagrams[0] : "";
}

// Answer A is required; the other letters may be absent, but only from the end.
std::vector<std::string> read_answers(TomlFields& fields)
{
    std::vector<std::string> answers{fields.text("A")};
    for (int slot = 1; slot < max_answers; ++slot) {
        const std::string letter(1, static_cast<char>('A' + slot));
        if (fields.optional_text(letter).empty())
            continue;
        // With A and C but no B, one answer is held when slot 2 comes up, and 1 < 2 refuses C.
        if (std::ssize(answers) < slot)
            fields.refuse(letter, "answer " + letter + " follows a gap");
        // The stricter text() also refuses an answer made of spaces alone.
        answers.push_back(fields.text(letter));
    }
    return answers;
}

/// Where a test offers no categories, the number is never shown and need only fit the tables.
int read_category(TomlFields& fields, const BankSource& bank)
{
    return bank.use_categories ? fields.number("category", 1, bank.category_count)
                               : fields.number("category", 0, max_categories);
}

// A question that carries a marker may have no right letter; any other needs at least one.
void check_flags(const QuestionSource& question, const TomlFields& fields)
{
    // With three answers the letters A to C pass, while D or a small letter is refused.
    for (const char letter : question.correct) {
        if (letter < 'A' || letter >= 'A' + std::ssize(question.answers))
            fields.refuse("correct", std::string("correct names the missing answer ") + letter);
    }
    if (question.correct.empty() && marker_of(question).empty())
        fields.refuse("correct", "no answer is flagged correct");
}

/// A companion program's file is named "<test id>Q<item>". A bank without an id may run under any.
bool has_item_file(const fs::path& folder, const std::string& test_id, const std::string& item)
{
    if (!test_id.empty())
        return fs::is_regular_file(folder / (test_id + 'Q' + item));
    // Iterating over a missing folder would throw, so its existence is tested first. The Q in the
    // suffix keeps item 3 from matching a file that ends in Q13.
    return fs::is_directory(folder) && std::ranges::any_of(fs::directory_iterator(folder), [&](const auto& entry) {
               return entry.path().filename().string().ends_with('Q' + item);
           });
}

void check_files(const QuestionSource& question, const TomlFields& fields, const std::string& test_id,
                 const fs::path& data_folder)
{
    const std::string kind = marker_of(question);
    // An empty name passes, since the slot then names no file.
    const auto require = [&](const char* key, const std::string& name) {
        if (!name.empty() && !fs::is_regular_file(data_folder / "standard" / name))
            fields.refuse(key, "the data file " + name + " is missing");
    };
    // The marker and the router models are words, not file names, so they are not looked up.
    for (const std::string& name : question.diagrams) {
        if (name != kind && !is_among(name, marker::router_models))
            require("diagrams", name);
    }
    // For these two kinds the second exhibit, slot 1, names a task rather than a file and is not
    // looked up.
    const bool names_a_task = kind == marker::router_simulation || kind == marker::windows_simulation;
    for (std::size_t slot = 0; slot < question.exhibits.size(); ++slot) {
        if (slot != 1 || !names_a_task)
            require("exhibits", question.exhibits[slot]);
    }

    // There is a first answer, because read_answers demands one. For a question marked drag_drop
    // with test id 12 and 3 as its answer A, the file sought is 12Q3.ini in the data folder.
    const std::string& item = question.answers[0];
    if ((kind == marker::drag_drop && !has_item_file(data_folder, test_id, item + ".ini")) ||
        (kind == marker::dialog_simulation && !has_item_file(data_folder / "Sims", test_id, item)))
        fields.refuse("A", "the data file of item " + item + " is missing");
}

QuestionSource read_question(TomlFields& fields, const BankSource& bank)
{
    // The count of questions already kept gives the number that this one must bear: after four
    // questions, only 5 is accepted.
    const int number = static_cast<int>(bank.questions.size()) + 1;
    if (number > max_questions)
        fields.refuse("number", "a bank holds at most " + std::to_string(max_questions) + " questions");
    fields.number("number", number, number);

    QuestionSource question{.stem = fields.text("stem"),
                            .answers = read_answers(fields),
                            .correct = fields.optional_text("correct"),
                            .explanation = fields.text("explanation"),
                            .question_type = fields.text("question_type"),
                            .diagrams = fields.texts("diagrams", max_attachments),
                            .exhibits = fields.texts("exhibits", max_attachments),
                            .clue = fields.optional_text("clue"),
                            .reference = fields.optional_text("reference"),
                            .page_ref = fields.optional_text("page_ref"),
                            .category = read_category(fields, bank)};
    // Every key must have been asked for by now, or a valid one would be refused as unknown.
    fields.refuse_unknown_keys();
    if (!is_among(question.question_type, question_types))
        fields.refuse("question_type", "unknown question type " + question.question_type);
    check_flags(question, fields);
    return question;
}

toml::table parse(const fs::path& file)
{
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        // Thrown anew as a BankError, a syntax error reports its file and line like any other
        // fault.
        throw BankError(file, error.source().begin.line, std::string(error.description()));
    }
}

BankSource read_bank(const fs::path& file, const fs::path& data_folder)
{
    const toml::table table = parse(file);
    TomlFields fields(table, file);
    BankSource bank{.file = file,
                    .module = file.stem().string(),
                    .test_id = fields.optional_text("test_id"),
                    .test_id_line = fields.line_of("test_id"),
                    .product_name = fields.text("product_name"),
                    .test_description = fields.text("test_description"),
                    .release = fields.text("release"),
                    .use_categories = fields.flag("use_categories"),
                    .category_count = fields.number("category_count", 1, max_categories),
                    .category_names = {},
                    .questions = {}};
    // The category count is the upper limit here, so it must be read first. Fewer names than
    // categories are accepted.
    bank.category_names = fields.texts("category_names", bank.category_count);
    std::vector<TomlFields> questions = fields.tables("question");
    fields.refuse_unknown_keys();
    // An empty id passes, because the search finds nothing in it.
    if (bank.test_id.find_first_not_of("0123456789") != std::string::npos)
        fields.refuse("test_id", "test_id must consist of digits");
    if (bank.category_names.empty())
        fields.refuse("category_names", "category_names is missing or empty");

    for (TomlFields& question : questions) {
        // Each question is stored before the next is read, since read_question takes the number it
        // expects from the size of the list.
        bank.questions.push_back(read_question(question, bank));
        check_files(bank.questions.back(), question, bank.test_id, data_folder);
    }
    if (std::ssize(bank.questions) < quiz_count)
        fields.refuse("question", "a bank needs a question for each of its four quizzes");
    return bank;
}

} // namespace

BankError::BankError(const fs::path& file, std::size_t line, const std::string& reason)
    : std::runtime_error(file.string() + ':' + std::to_string(line) + ": " + reason)
{
}

std::vector<BankSource> read_banks(const std::vector<fs::path>& files, const fs::path& data_folder)
{
    std::vector<BankSource> banks;
    for (const fs::path& file : files) {
        BankSource bank = read_bank(file, data_folder);
        const auto rival = std::ranges::find(banks, bank.test_id, &BankSource::test_id);
        // Banks without an id may occur more than once, so a match between two empty ids is
        // ignored.
        if (!bank.test_id.empty() && rival != banks.end())
            throw BankError(file, bank.test_id_line, "test id " + bank.test_id + " is taken by " + rival->module);
        banks.push_back(std::move(bank));
    }
    return banks;
}
