/*
 * Writes small question banks into a sandbox and checks that the compiler refuses faulty ones with
 * file, line and reason, and turns good ones into C++ literals.
 */
#include "banks/compiler/emit.h"
#include "tests/support/sandbox.h"

namespace {

const char* const header = R"(test_id = "1"
product_name = "Test"
test_description = "About"
release = "1.0"
use_categories = true
category_count = 1
category_names = ["General"]
)";

const char* const question = R"([[question]]
number = %1
category = 1
question_type = "single_answer"
stem = 'Is "C:\" là?'
A = "Yes"
B = "No"
correct = "A"
explanation = "Because"
)";

QString bank_of(int count)
{
    QString text = header;
    for (int number = 1; number <= count; ++number)
        text += QString(question).arg(number);
    return text;
}

// Gives the message of the refusal, or an empty string when the bank is accepted. Every file gets
// the same text, so two files clash over their test id.
QString refusal_of(const QString& bank, const std::vector<std::filesystem::path>& files = {"X.toml"})
{
    for (const auto& file : files)
        put(file.c_str(), bank.toUtf8());
    try {
        read_banks(files, ".");
    } catch (const BankError& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(BankCompiler, RefusesAFaultWithFileLineAndReason)
{
    const Sandbox sandbox;
    const struct {
        const char *good, *bad, *refusal;
    } cases[] = {
        {"B = \"No\"", "B = \"No", "X.toml:14: "},
        {"B = \"No\"", "B = \"No\"\nhint = \"x\"", "X.toml:15: unknown key hint"},
        {"release", "edition = 1\nrelease", "X.toml:4: unknown key edition"},
        {"number = 1", "number = 2", "X.toml:9: number must be 1"},
        {"category = 1", "category = 2", "X.toml:10: category must be 1"},
        {"single_answer", "essay", "X.toml:11: unknown question type essay"},
        {"B = ", "C = ", "X.toml:14: answer C follows a gap"},
        {"correct = \"A\"", "correct = \"C\"", "X.toml:15: correct names the missing answer C"},
        {"correct = \"A\"", "", "X.toml:8: no answer is flagged correct"},
        {"B = \"No\"", "diagrams = [\"bus.gif\"]", "X.toml:14: the data file bus.gif is missing"},
        {"B = \"No\"", "exhibits = [\"a.txt\"]", "X.toml:14: the data file a.txt is missing"},
        {"B = \"No\"", "diagrams = [\"xxxdnd\"]", "X.toml:13: the data file of item Yes is missing"},
    };
    // The replacement alters all four questions where it matches, but the refusal expected is the
    // one for the first.
    for (const auto& [good, bad, refusal] : cases)
        EXPECT_THAT(refusal_of(bank_of(4).replace(good, bad)), Has(refusal));
    EXPECT_EQ(refusal_of(bank_of(4), {"X.toml", "Y.toml"}), "Y.toml:1: test id 1 is taken by X");
    EXPECT_THAT(refusal_of(bank_of(3)), Has("each of its four quizzes"));
    EXPECT_EQ(refusal_of(bank_of(900)), "");
    EXPECT_THAT(refusal_of(bank_of(901)), Has("at most 900 questions"));
}

TEST(BankCompiler, EscapesWhatCppWouldMisread)
{
    const Sandbox sandbox;
    put("X.toml", bank_of(4).toUtf8());
    // Octal escapes end after three digits, so a following character cannot be read as part of
    // them. The letter à is two bytes in UTF-8, C3 A0, hence 303 and 240.
    EXPECT_THAT(emit_tables(read_banks({"X.toml"}, ".")),
                testing::HasSubstr(R"("Is \042C:\134\042 l\303\240\077\000")"));
}
