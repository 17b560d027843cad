#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// A fault in a bank. The message reads "file:line: reason", as editors expect of a compiler.
struct BankError : std::runtime_error {
    BankError(const std::filesystem::path& file, std::size_t line, const std::string& reason);
};

struct QuestionSource {
    std::string stem;
    std::vector<std::string> answers;
    std::string correct; ///< The right letters.
    std::string explanation;
    std::string question_type;
    std::vector<std::string> diagrams;
    std::vector<std::string> exhibits;
    std::string clue;
    std::string reference;
    std::string page_ref;
    int category = 1;
};

struct BankSource {
    std::filesystem::path file;
    std::string module;
    std::string test_id; ///< Empty for a bank that the catalogue does not list.
    std::size_t test_id_line = 0;
    std::string product_name;
    std::string test_description;
    std::string release;
    bool use_categories = false;
    int category_count = 0;
    std::vector<std::string> category_names;
    std::vector<QuestionSource> questions;
};

/// Reads and checks the banks, looking for the files that they name in `data_folder`. Throws BankError.
std::vector<BankSource> read_banks(const std::vector<std::filesystem::path>& files,
                                   const std::filesystem::path& data_folder);
