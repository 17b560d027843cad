/*
 * Makes the HTML fragments from which the pages are put together. Sections return an empty string
 * when the question has nothing for them, and callers use that to decide whether to announce them.
 * Local files go through in_data_dir, while the tutor's clips and player page are addressed under
 * the site from the paths.
 */
#include "quiz/page_parts.h"

#include "core/text.h"
#include "quiz/question_aids.h"

namespace {

// An ending counts wherever it stands in the name and in either case: "intro" becomes "intro.wmv",
// while "intro.MP3" stays as it is.
QString clip_address(const QString& clip, const EngineState& state)
{
    const auto has = [&](const char* ending) { return clip.contains(ending, Qt::CaseInsensitive); };
    const bool has_ending = has(".wmv") || has(".wav") || has(".mp3");
    return state.paths.site + "/kavloTV/tests/" + state.header.part_number + '/' + clip + (has_ending ? "" : ".wmv");
}

QString below_rule(const QString& html)
{
    return "<hr><p>" + html + "</p>";
}

QString link_to(const QString& address, const QString& text)
{
    return "<a href=\"" + address.toHtmlEscaped() + "\">" + text + "</a>";
}

} // namespace

QString in_data_dir(const Paths& paths, const QString& name)
{
    // Percent-encoding copes with spaces in the folder name, and the HTML escaping with an
    // ampersand, since the result is placed inside a quoted attribute.
    return QUrl::fromLocalFile(paths.data_dir + name).toString(QUrl::FullyEncoded).toHtmlEscaped();
}

QString with_picture_path(QString text, const Paths& paths)
{
    // The search is case-sensitive and finds the first picture alone. Text without one, or without
    // a double quote after it, comes back unchanged.
    const qsizetype tag = text.indexOf("<img src");
    const qsizetype quote = tag < 0 ? -1 : text.indexOf('"', tag);
    // The empty name yields the address of the folder itself, which goes directly before the file
    // name.
    return quote < 0 ? text : text.insert(quote + 1, in_data_dir(paths, {}));
}

QString style_block(const DisplaySettings& display)
{
    return QString("<style>BODY{font-size:%1pt; font-family:'%2'}</style>")
        .arg(QString::number(display.saved_font), display.saved_font_name);
}

QString exhibit_link(int slot)
{
    return below_rule(R"(<a href="#" id=")" + exhibit_id(slot) + "\">Exhibit # " + with_blank(slot + 1) +
                      " Click Here</a>");
}

QString exhibit_id(int slot)
{
    // Slot 0 is "Exhibit1". wire_page_links compares clicked ids with this result, so link and
    // handler stay in step.
    return "Exhibit" + QString::number(slot + 1);
}

QString diagram_section(const question_record& question, const Paths& paths)
{
    QString html;
    // Headings keep the slot's number, so a lone picture in slot 2 is headed as diagram 3.
    for (int slot = 0; slot < max_attachments; ++slot) {
        if (const QString& name = question.diagrams[slot]; is_picture(name))
            html +=
                below_rule("Diagram " + with_blank(slot + 1) + "<br><img src=\"" + in_data_dir(paths, name) + "\">");
    }
    return html;
}

QString tutor_section(const question_record& question, const EngineState& state)
{
    if (question.page_ref.trimmed().isEmpty())
        return {};
    const QString clip = clip_address(question.page_ref, state);
    if (!state.options.embed_player)
        return below_rule(link_to(clip, "Click Here to View the Online Tutor"));
    return below_rule("Click the Play Button to Start the Online Tutor") + html_media_object(clip) +
           "<p align=\"center\">" + link_to(state.paths.site + "/player.htm", "Click Here") +
           " If You Cannot See the Online Tutor</p>";
}

QString html_media_object(const QString& address)
{
    return "<center>\r\n<object classid=\"clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95\" id=\"MediaPlayer1\">\r\n"
           "<param name=\"AutoStart\" value=\"0\">\r\n<param name=\"Filename\" value=\"" +
           address.toHtmlEscaped() + "\">\r\n</object>\r\n</center>";
}
