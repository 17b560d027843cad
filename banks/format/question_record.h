#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

constexpr int max_answers = 6;
constexpr int max_attachments = 3; ///< Of diagrams, and of exhibits.
constexpr int quiz_count = 4; ///< The quizzes A to D, into which the questions are dealt.
constexpr int max_questions = 900;
constexpr int last_row = 1000;
constexpr int max_categories = 150;

/// The flags decide how a choice question is asked and graded, so the first two types are only labels.
enum class QuestionType : std::uint8_t { single_answer, multi_answer, fill_in_the_blank, no_reorder };

/// The numbers appear in "testing.log".
enum class AnswerState { untouched = 0, right = 1, wrong = 2, pending = 3 };

using AnswerFlags = std::array<bool, max_answers>;

/// One question. The stem, the answers and the explanation are HTML fragments; the clue is plain text.
struct question_record {
    // Written by the bank.
    QString stem;
    std::array<QString, max_answers> answers; ///< From the first slot on, without gaps.
    AnswerFlags correct{};
    QString explanation;
    QuestionType question_type = QuestionType::single_answer;
    std::array<QString, max_attachments> diagrams; ///< The first may hold a marker instead: see markers.h.
    std::array<QString, max_attachments> exhibits;
    QString clue;
    QString reference;
    int category = 1;
    QString page_ref; ///< The online tutor's clip.

    // Written by the engine; loading a bank leaves them alone.
    int question_no = 0;
    int quiz_group = 0; ///< 1 to 4 for the quizzes A to D.
    AnswerState answer_state = AnswerState::untouched;
    AnswerFlags selected{};
    QString typed_answer;
    bool shuffled = false;
};

struct TestHeader {
    QString test_id;
    QString part_number;
    QString product_name;
    QString test_title;
    QString release;
    QString test_description;
    QString author;
    QString contact_address;
    std::vector<QString> category_names = std::vector<QString>(max_categories + 1); ///< Category k is entry k.
    int category_count = 0;
    bool use_categories = false;
    int question_count = 0;
};

/// Question n is row n; row 0 is never a question.
struct QuestionTable {
    question_record& operator[](int row) { return rows.at(row); }
    const question_record& operator[](int row) const { return rows.at(row); }

    std::vector<question_record> rows = std::vector<question_record>(last_row + 1);
};
