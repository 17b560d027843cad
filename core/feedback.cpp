/*
 * Builds the address that opens a feedback message, either a "mailto:" link or the web form with
 * its fields in the query. Both kinds share one subject line, which names the test and its
 * release.
 */
#include "core/feedback.h"

#include "core/text.h"

namespace {

QString subject_about(const TestHeader& header, const QString& topic)
{
    return header.part_number + ' ' + header.test_title + ' ' + topic + "  (v" + header.release + ") ";
}

QUrl web_form(const Paths& paths, const QString& recipient, const QString& email, const QString& subject)
{
    return address_with(paths.site + "/promo/email/kavlomail.asp",
                        {{"author", recipient}, {"email", email}, {"subj", subject}});
}

} // namespace

bool needs_email(const DisplaySettings& display, const QString& email)
{
    // Callers test this before asking for an address and again afterwards, since the user may have
    // given none.
    return display.mail_type == MailType::web && email.isEmpty();
}

QUrl test_feedback_address(const EngineState& state, const QString& email)
{
    const QString subject = subject_about(state.header, "Feedback");
    if (state.display.mail_type == MailType::web)
        return web_form(state.paths, state.branding.comment_address, email, subject);
    // The address may come from a branding file, so it is encoded, except for the "@" that a mail
    // link needs.
    return address_with("mailto:" + QUrl::toPercentEncoding(state.branding.comment_address, "@"),
                        {{"subject", subject}});
}

QUrl question_feedback_address(const EngineState& state, int question_no, const QString& email)
{
    const QString subject = subject_about(state.header, "QuestionID=" + QString::number(question_no));
    if (state.display.mail_type == MailType::web)
        return web_form(state.paths, state.header.author, email, subject);
    // Support gets a copy here, whereas the web form is given the author alone as recipient.
    return address_with("mailto:" + state.header.author,
                        {{"subject", subject},
                         {"cc", state.branding.comment_address},
                         {"BODY", "Remember that answers are listed in random order."}});
}
