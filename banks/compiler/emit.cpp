#include "banks/compiler/emit.h"

#include "banks/format/question_record.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace {

constexpr const char* notice = "// Written by the bank compiler. Change banks/*.toml instead.\n";

std::string literal(const std::string& text)
{
    if (text.empty())
        return "nullptr";
    std::ostringstream out;
    out << '"' << std::oct << std::setfill('0');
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

std::string literals(const std::vector<std::string>& texts)
{
    std::string list = "{";
    for (const std::string& text : texts)
        list += literal(text) + ", ";
    return list + '}';
}

void emit_question(std::ostream& out, const QuestionSource& question)
{
    out << "    {" << literal(question.stem) << ", " << literals(question.answers) << ", "
        << literal(question.explanation) << ", " << literals(question.diagrams) << ", " << literals(question.exhibits)
        << ", " << literal(question.clue) << ", " << literal(question.reference) << ", " << literal(question.page_ref)
        << ", {";
    for (char letter = 'A'; letter < 'A' + max_answers; ++letter)
        out << (question.correct.find(letter) != std::string::npos) << ", ";
    out << "}, QuestionType::" << question.question_type << ", " << question.category << "},\n";
}

void emit_bank(std::ostream& out, const BankSource& bank)
{
    out << "\nnamespace " << bank.module << " {\n"
        << "constexpr const char* category_names[] = " << literals(bank.category_names) << ";\n"
        << "constexpr BankQuestion questions[] = {\n";
    for (const QuestionSource& question : bank.questions)
        emit_question(out, question);
    out << "};\nconstinit const Bank bank{" << literal(bank.test_id) << ", " << literal(bank.product_name) << ", "
        << literal(bank.test_description) << ", " << literal(bank.release) << ", " << bank.use_categories << ", "
        << bank.category_count << ", category_names, questions};\n"
        << "void load_questions(TestHeader& header, QuestionTable& table) { load_bank(bank, header, table); }\n}\n";
}

} // namespace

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
