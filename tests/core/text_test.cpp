/*
 * Checks how text becomes a whole number and how feedback addresses are built from the engine's
 * state, both as a mailto link and as a web form's query.
 */
#include "core/feedback.h"
#include "core/text.h"
#include "tests/support/sandbox.h"

TEST(Text, NumbersAreReadFromTheStartAndRoundedToEven)
{
    // Blanks are skipped even between digits, so "4 5x6" gives 45 before the x ends the reading.
    // Halves go to the even neighbour, and a number too large for an int stops at its maximum.
    const std::pair<const char*, int> cases[] = {
        {" 45", 45}, {"4 5x6", 45}, {"2.5", 2}, {"3.5", 4},
        {"-5", -5},  {"", 0},       {"x1", 0},  {"99999999999999", 2147483647}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(whole_number(text), number) << text;
}

TEST(Feedback, ValuesArePercentEncoded)
{
    const Sandbox sandbox;
    EngineState state = sandbox.loaded("70116");
    state.header.test_title = "A+ & B #1";
    state.paths.site = "https://site.example";
    // Left raw, the title's & would end the subject field and its # would start a fragment, so
    // they must arrive as %26 and %23. Both address forms share this subject.
    const QByteArray subject = "70116%20A%2B%20%26%20B%20%231%20QuestionID%3D7%20%20%28v5.12%29%20";
    EXPECT_EQ(question_feedback_address(state, 7, "").toEncoded(),
              "mailto:questions@kavlo.example?subject=" + subject +
                  "&cc=support@kavlo.example&BODY=Remember%20that%20answers%20are%20listed%20in%20random%20order.");
    state.display.mail_type = MailType::web;
    EXPECT_EQ(
        question_feedback_address(state, 7, "a+b@c.example").toEncoded(),
        "https://site.example/promo/email/kavlomail.asp?author=questions@kavlo.example&email=a%2Bb@c.example&subj=" +
            subject);
}

TEST(Feedback, OnlyTheWebFormNeedsTheUsersAddress)
{
    const struct {
        MailType mail_type;
        const char* email;
        bool needed;
    } cases[] = {{MailType::web, "", true},
                 {MailType::web, "a@b.example", false},
                 {MailType::outlook, "", false},
                 {MailType::outlook, "a@b.example", false}};
    for (const auto& [mail_type, email, needed] : cases) {
        DisplaySettings display;
        display.mail_type = mail_type;
        EXPECT_EQ(needs_email(display, email), needed) << email;
    }
}
