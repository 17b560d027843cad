#pragma once

#include "banks/format/question_record.h"

#include <QDateTime>

enum class QuizChoice { A = 1, B, C, D, all_questions, final_exam };
enum class AnswerPosition { top, bottom };
enum class MailType { outlook, web };
enum class CcnaDatabase { intro, icnd, full };

/// The quiz being taken, or the one whose results are on screen.
struct QuizState {
    QuizChoice quiz_choice = QuizChoice::A;
    int quiz_size = 0;
    /// Quiz position n asks row (ask_order[n - 1] - 1) * record_step + first_record.
    std::vector<int> ask_order;
    int first_record = 1;
    int record_step = 4;
    int quiz_position = 0; ///< Counted from 1.

    /// By line of the results file, as it was when the quiz started: whether that question was missed when it was last
    /// asked.
    std::vector<bool> saved_results = std::vector<bool>(last_row + 1);
    /// By row: the ticked letters or the typed text, as they were graded.
    std::vector<QString> given_answers = std::vector<QString>(last_row + 1);

    QString student_name;
    bool timer_on = false;
    int time_limit = 30; ///< In minutes.
    QDateTime test_start;
};

/// How questions are asked and answers shown. The defaults are those of a first run.
struct QuizOptions {
    bool show_when_right = false;
    bool show_when_wrong = true;
    bool randomize_answers = true;
    bool show_answer_count = true;
    bool radio_single_answer = true;
    bool live_score = true;
    bool back_enabled = true;
    bool embed_player = false;
};

/// The user's settings for pages and feedback, changed from the test window's menus.
struct DisplaySettings {
    int saved_font = 12;
    QString saved_font_name = "Times New Roman";
    AnswerPosition answer_position = AnswerPosition::top;
    MailType mail_type = MailType::outlook;
};

/// Whose edition of the program this is.
struct Branding {
    bool oem_flag = false;
    bool partner_edition = false;
    QString partner_code;
    QString comment_address = "support@kavlo.example";
};

struct Paths {
    QString app_path; ///< The program folder, with a trailing separator.
    QString data_dir; ///< Its folder of pictures and exhibits, likewise.
    /// The user's own folder, likewise: results, score histories, the logs, and the router task's files.
    QString user_dir;
    QString site; ///< The maker's web site, without a trailing slash.
};

/// All that the windows share. `app/` owns the one instance.
struct EngineState {
    QString command_line;
    bool study_saver_mode = false;
    CcnaDatabase ccna_database = CcnaDatabase::intro;
    Paths paths;
    Branding branding;
    TestHeader header;
    QuestionTable question_table;
    QuizState quiz;
    QuizOptions options;
    DisplaySettings display;
};
