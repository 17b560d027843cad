/*
 * Writes the checked banks out as C++ source and as a plain list. Each bank becomes a namespace
 * with its questions, one array that joins its texts, and a Bank that ties them together.
 * Questions refer to texts by offset, so a TextPool is filled while the questions are written and
 * its array is put out after them. Only banks with a test id enter the catalogue and the listing;
 * the others can still be reached through their namespace.
 */
#include "banks/compiler/emit.h"

#include "banks/format/question_record.h"

#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

namespace {

constexpr const char* notice = "// Written by the bank compiler. Change banks/*.toml instead.\n";

// An empty text becomes a null pointer, not an empty literal. In other texts the awkward bytes are
// written as octal escapes: a line feed becomes \012.
std::string literal(const std::string& text)
{
    if (text.empty())
        return "nullptr";
    std::ostringstream out;
    // An octal escape ends after three digits at most, so padding to that width keeps a digit that
    // follows in the text from joining the escape.
    out << '"' << std::oct << std::setfill('0');
    // Unsigned, so that a UTF-8 byte such as 0xC3 is written as \303 and not as a negative value.
    for (const unsigned char byte : text) {
        // A question mark could begin a trigraph.
        if (byte < ' ' || byte > '~' || byte == '"' || byte == '\\' || byte == '?')
            out << '\\' << std::setw(3) << int{byte};
        else
            out << byte;
    }
    out << '"';
    return out.str();
}

/// Gathers a bank's texts into one array.
class TextPool {
public:
    // Returns where the text begins and moves the size past it and its null. If the first text is
    // "Yes", it gets offset 1 and the size becomes 5, where the next one begins.
    std::string offset_of(const std::string& text)
    {
        if (text.empty())
            return "0";
        // Adjacent literals are joined with no null between them, so each text brings its own.
        source += "\n    " + literal(text + '\0');
        return std::to_string(std::exchange(size, size + text.size() + 1));
    }

    // An empty list gives {}, which leaves all the offsets 0, the empty text.
    std::string offsets_of(const std::vector<std::string>& texts)
    {
        std::string list = "{";
        for (const std::string& text : texts)
            list += offset_of(text) + ", ";
        return list + '}';
    }

    const std::string& literals() const { return source; }

private:
    // The null at offset 0 serves as the empty text, so real texts begin at 1.
    std::string source = R"("\0")";
    std::size_t size = 1;
};

// The values carry no names in the output, so their order must be that of the members of
// BankQuestion.
void emit_question(std::ostream& out, const QuestionSource& question, TextPool& pool)
{
    out << "    {" << pool.offset_of(question.stem) << ", " << pool.offsets_of(question.answers) << ", "
        << pool.offset_of(question.explanation) << ", " << pool.offsets_of(question.diagrams) << ", "
        << pool.offsets_of(question.exhibits) << ", " << pool.offset_of(question.clue) << ", "
        << pool.offset_of(question.reference) << ", " << pool.offset_of(question.page_ref) << ", {";
    // The letters AC become true, false, true and then three times false.
    for (char letter = 'A'; letter < 'A' + max_answers; ++letter)
        out << (question.correct.find(letter) != std::string::npos) << ", ";
    out << "}, QuestionType::" << question.question_type << ", " << question.category << "},\n";
}

void emit_bank(std::ostream& out, const BankSource& bank)
{
    out << "\nnamespace " << bank.module << " {\n"
        << "constexpr const char* category_names[] = {";
    for (const std::string& name : bank.category_names)
        out << literal(name) << ", ";
    out << "};\nconstexpr BankQuestion questions[] = {\n";
    TextPool pool;
    for (const QuestionSource& question : bank.questions)
        emit_question(out, question, pool);
    out << "};\nconstexpr char texts[] = " << pool.literals() << ";\nconstinit const Bank bank{"
        << literal(bank.test_id) << ", " << literal(bank.product_name) << ", " << literal(bank.test_description) << ", "
        << literal(bank.release) << ", " << bank.use_categories << ", " << bank.category_count
        << ", category_names, questions, texts};\n"
        << "void load_questions(TestHeader& header, QuestionTable& table) { load_bank(bank, header, table); }\n}\n";
}

} // namespace

// A const at namespace level is private to its source file unless it is declared extern; with
// that, other sources can name the bank.
std::string emit_declarations(const std::vector<BankSource>& banks)
{
    std::ostringstream out;
    out << notice << "#pragma once\n\n#include \"banks/format/bank.h\"\n\n";
    for (const BankSource& bank : banks) {
        out << "namespace " << bank.module
            << " { extern const Bank bank; void load_questions(TestHeader& header, QuestionTable& table); }\n";
    }
    out << "\nstd::span<const CatalogueEntry> compiled_catalogue();\n";
    return out.str();
}

std::string emit_tables(const std::vector<BankSource>& banks)
{
    std::ostringstream out;
    out << std::boolalpha << notice << "#include \"compiled_banks.h\"\n";
    for (const BankSource& bank : banks)
        emit_bank(out, bank);

    out << "\nstd::span<const CatalogueEntry> compiled_catalogue()\n{\n"
        << "    static constexpr CatalogueEntry entries[] = {\n";
    for (const BankSource& bank : banks) {
        if (!bank.test_id.empty())
            out << "        {" << literal(bank.test_id) << ", " << bank.module << "::load_questions},\n";
    }
    out << "    };\n    return entries;\n}\n";
    return out.str();
}

std::string emit_listing(const std::vector<BankSource>& banks)
{
    // The map sorts by title, and as a multimap it keeps tests that share one.
    std::multimap<std::string, std::string> ids_by_title;
    for (const BankSource& bank : banks) {
        if (!bank.test_id.empty())
            ids_by_title.emplace(bank.product_name, bank.test_id);
    }
    std::ostringstream out;
    for (const auto& [title, id] : ids_by_title)
        out << id << '\t' << title << '\n';
    return out.str();
}
