#pragma once

#include "banks/format/question_record.h"

/// The full CCNA set: the INTRO database followed by the ICND database.
namespace CCNA_COMBO_1 {
void load_questions(TestHeader& header, QuestionTable& table);
}
