#pragma once

// The constant tables that the bank compiler emits, and their one loader. Texts are UTF-8; an absent one is null.

#include "banks/format/question_record.h"

#include <span>

struct BankQuestion {
    const char* stem;
    std::array<const char*, max_answers> answers;
    const char* explanation;
    std::array<const char*, max_attachments> diagrams;
    std::array<const char*, max_attachments> exhibits;
    const char* clue;
    const char* reference;
    const char* page_ref;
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
