/*
 * Checks the compiled question banks and the start-up that prepares one for use. A command line
 * and, for CCNA, a chosen database go into an EngineState; select_test_bank fills its header and
 * question table from them, and start_up also deals the questions into quizzes and reads the
 * edition files. Rows and categories count from 1.
 */
#include "compiled_banks.h"
#include "core/catalogue.h"
#include "core/start_up.h"
#include "tests/support/sandbox.h"

TEST(Catalogue, HasEveryTest)
{
    const struct {
        const char *id, *title;
        int questions, categories;
    } tests[] = {
        {"50011", "CCNA: 640-801 Test #1", 204, 4},
        {"70024", "CompTIA A+ Core Hardware Test #1", 245, 7},
        {"70033", "CompTIA A+ Core Hardware Test #2", 258, 6},
        {"70160", "CompTIA A+ Core Hardware Test #3", 826, 9},
        {"70051", "CompTIA CTT+ Test #1", 204, 14},
        {"2398", "CompTIA INet Plus Test #1", 204, 1},
        {"70088", "CompTIA INet Plus Test #2", 204, 4},
        {"70122", "CompTIA INet Plus Test #3", 222, 5},
        {"70207", "CompTIA IT Project+ Test #1", 204, 10},
        {"70246", "CompTIA IT Project+ Test #2", 204, 4},
        {"70104", "CompTIA Linux+ Test #1", 224, 7},
        {"70218", "CompTIA Linux+ Test #2", 212, 7},
        {"70116", "CompTIA Network+ (N10-002) Test #1", 209, 4},
        {"70149", "CompTIA Network+ (N10-002) Test #2", 336, 4},
        {"70237", "CompTIA Network+ (N10-002) Test #3", 409, 9},
        {"2372", "CompTIA Network+ Test #1", 209, 1},
        {"66738", "CompTIA Network+ Test #2", 204, 1},
        {"70198", "CompTIA Security+ Test #1", 378, 5},
        {"70205", "CompTIA Security+ Test #2", 206, 5},
        {"70238", "CompTIA Security+ Test #3", 310, 6},
        {"70017", "CompTIA Server+ Test #1", 228, 8},
        {"70105", "CompTIA Server+ Test #2", 263, 7},
    };
    EXPECT_EQ(compiled_catalogue().size(), std::size(tests));
    // One state serves every test in turn, so what a longer bank leaves behind can show. After the
    // 826 questions of 70160, row 205 must be empty again for the 204 of 70051.
    EngineState state;
    for (const auto& [id, title, questions, categories] : tests) {
        state.command_line = id;
        ASSERT_TRUE(select_test_bank(state)) << id;
        EXPECT_EQ(state.header.test_title, title);
        EXPECT_EQ(state.header.question_count, questions) << id;
        EXPECT_EQ(state.header.category_count, categories) << id;
        EXPECT_EQ(state.question_table[questions + 1].stem, "") << "left by the test before " << id;
    }
}

TEST(Catalogue, IgnoresSwitchesAndLeavesTheEnginesFieldsAlone)
{
    EngineState state;
    // Rows also hold fields that belong to the engine, such as the typed answer, and loading a
    // bank must not wipe them.
    state.question_table[5].typed_answer = "kept";
    // Spaces, a leading "p" and a trailing "a" are passed over, but a leading "A" is not, and an
    // unknown number finds nothing.
    for (const auto& [command_line, found] :
         {std::pair{" p70116a ", true}, {"A70116", false}, {"", false}, {"70117", false}}) {
        state.command_line = command_line;
        EXPECT_EQ(select_test_bank(state), found) << command_line;
    }
    EXPECT_EQ(state.question_table[5].typed_answer, "kept");
}

TEST(Catalogue, TheFullCcnaSetIsIntroThenIcnd)
{
    const auto database = [](CcnaDatabase chosen) {
        EngineState state;
        state.command_line = "50011";
        state.ccna_database = chosen;
        select_test_bank(state);
        EXPECT_EQ(state.header.part_number, "50011");
        return state;
    };
    const EngineState icnd = database(CcnaDatabase::icnd);
    const EngineState full = database(CcnaDatabase::full);
    EXPECT_EQ(icnd.header.question_count, 188);
    EXPECT_EQ(icnd.header.category_count, 5);
    EXPECT_EQ(full.header.question_count, 392);
    EXPECT_EQ(full.header.category_count, 9);
    // The first database brings categories 1 to 4, so the second one's first category becomes 5,
    // and its category numbers rise by 4.
    EXPECT_EQ(full.header.category_names[5], "Planning and Design ICND");
    EXPECT_EQ(full.question_table[204].stem, database(CcnaDatabase::intro).question_table[204].stem);
    // Row 392 is 204 + 188, the last question of the second database.
    EXPECT_EQ(full.question_table[392].stem, icnd.question_table[188].stem);
    EXPECT_EQ(full.question_table[392].category, icnd.question_table[188].category + 4);
}

TEST(StartUp, DealsFourEqualQuizzesAndReadsTheEdition)
{
    const Sandbox sandbox;
    EngineState state = sandbox.loaded("70116");
    EXPECT_FALSE(state.branding.oem_flag || state.branding.partner_edition);

    put(sandbox.app_path() + "oem.oem", "eLarkmoor\r\nhelp@larkmoor.example\r\n");
    ASSERT_TRUE(start_up(state));
    // The bank has 209 questions, but four equal quizzes of 52 take only 208.
    EXPECT_EQ(state.header.question_count, 208);
    EXPECT_EQ(state.quiz.quiz_size, 52);
    // Questions are dealt in turn, 1, 2, 3, 4 and round again, so row 8 falls to quiz 4.
    EXPECT_EQ(state.question_table[8].quiz_group, 4);
    EXPECT_TRUE(state.branding.oem_flag);
    EXPECT_EQ(state.branding.partner_code, "eLarkmoor");
    EXPECT_EQ(state.branding.comment_address, "help@larkmoor.example");

    put(sandbox.app_path() + "standard.log", "Installed from RVKweb\r\n");
    // Runs again on the same state, with the first edition file still in place, so the log must be
    // recognised beside it.
    ASSERT_TRUE(start_up(state));
    EXPECT_TRUE(is_rvk_edition(state.branding));
}
