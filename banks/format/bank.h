#pragma once

// The constant tables that the bank compiler emits, and their one loader.

#include "banks/format/question_record.h"

#include <span>

/// Where a text begins in its bank's `texts`; 0 is the empty text. Pointers would all have to be relocated at every
/// start of the program, for every bank.
using TextOffset = std::uint32_t;

struct BankQuestion {
    TextOffset stem;
    std::array<TextOffset, max_answers> answers;
    TextOffset explanation;
    std::array<TextOffset, max_attachments> diagrams;
    std::array<TextOffset, max_attachments> exhibits;
    TextOffset clue;
    TextOffset reference;
    TextOffset page_ref;
    AnswerFlags correct;
    QuestionType question_type;
    std::uint8_t category;
};

struct Bank {
    const char* test_id; ///< Null for a further database of a test that another bank stands for.
    const char* product_name;
    const char* test_description;
    const char* release;
    bool use_categories;
    int category_count;
    std::span<const char* const> category_names;
    std::span<const BankQuestion> questions;
    const char* texts; ///< UTF-8, each text ended by a null.
};

using BankLoader = void (*)(TestHeader&, QuestionTable&);

struct CatalogueEntry {
    const char* test_id;
    BankLoader load_questions;
};

/// Replaces the header, the categories and the bank's fields of every row.
void load_bank(const Bank& bank, TestHeader& header, QuestionTable& table);

/// Puts a bank's categories and questions after those already loaded.
void append_bank(const Bank& bank, TestHeader& header, QuestionTable& table);
