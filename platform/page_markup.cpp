/*
 * Rewrites a page as simpler HTML plus a list of the controls it contained. Unwanted tags go
 * first, then sizes and links are adjusted and the style is moved to the head. One last pass
 * replaces inputs and players with marks. Each mark is written together with its entry in the
 * list, so the nth mark belongs to the nth control.
 */
#include "platform/page_markup.h"

#include <QRegularExpression>

namespace {

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption);
}

using Attributes = QHash<QString, QString>;

Attributes attributes_of(const QString& tag)
{
    static const auto attribute = pattern(R"re((\w+)(?:=(?:"([^"]*)"|([^\s>]*)))?)re");
    Attributes attributes;
    for (const auto& match : attribute.globalMatch(tag)) {
        // At most one of the two groups matched, quoted or bare, and the other is empty. An
        // attribute without a value, such as `checked`, is stored with an empty one, so test it
        // with contains().
        QString value = match.captured(2) + match.captured(3);
        // "&amp;" must come last: "&amp;lt;" then ends as "&lt;" and is not decoded twice into
        // "<".
        value.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        attributes.insert(match.captured(1).toLower(), value);
    }
    return attributes;
}

QString add_input(const Attributes& attributes, const QString& label, std::vector<PageControl>& controls)
{
    using enum PageControl::Kind;
    const QString type = attributes["type"].toLower();
    // Inputs of other kinds get no mark and no entry; only their label stays in the text.
    if (type != "radio" && type != "checkbox" && type != "text")
        return label;

    const auto choice = type == "radio" ? radio : checkbox;
    // A size that is missing or no number reads as 0 and becomes 10, while 500 becomes 100.
    controls.push_back({.kind = type == "text" ? text : choice,
                        .name = attributes["name"],
                        .value = attributes["value"],
                        .label = label,
                        .access_key = attributes["accesskey"].left(1),
                        .checked = attributes.contains("checked"),
                        .size = std::clamp(attributes["size"].toInt(), 10, 100)});
    if (type == "text")
        return control_mark + label;

    // A paragraph with a hanging indent, so that a long answer wraps beside its control and not under it.
    return QString("<p style='margin:4px 0 4px %1px; text-indent:-%1px'>%2"
                   "<a href='control:%3' style='color:black; text-decoration:none'>%4</a></p>")
        .arg(QString::number(choice_indent), control_mark, QString::number(controls.size() - 1), label);
}

QString add_player(const QString& object, std::vector<PageControl>& controls)
{
    static const auto file_name = pattern(R"(<param[^>]*name="?Filename[^>]*>)");
    PageControl player;
    player.kind = PageControl::Kind::player;
    player.name = attributes_of(object.section('>', 0, 0))["id"];
    player.value = attributes_of(file_name.match(object).captured())["value"];
    controls.push_back(player);
    return control_mark;
}

} // namespace

PageMarkup prepare_page(const QString& page)
{
    // The page's own U+E000 characters go too, as each would pass for a control's mark.
    static const auto ignored = pattern(R"(<script\b.*?</script>|</?(html|body|form)\b[^>]*>|\x{E000})");
    static const auto style = pattern("<style>.*?</style>");
    static const auto point_size = pattern(R"((font-size:\s*\d+)\s+pt)");
    // The whole tag is replaced, so a link with an id loses the address it had.
    static const auto named_link = pattern(R"re(<a\s[^>]*\bid="(\w+)"[^>]*>)re");
    // A label may not run past the next <input>. Where no "</option>" comes before that, the label
    // is empty and the text after the tag stays in the page as it was.
    static const auto control = pattern(R"(<input\b([^>]*)>(?:((?:(?!<input\b).)*?)</option>(?:<br>)?)?)"
                                        R"(|(<object\b.*?</object>))");

    QString source = page;
    source.remove(ignored).replace(point_size, R"(\1pt)").replace(named_link, R"(<a href="element:\1">)");

    // A style that came after <body> would not apply to the body's own text.
    const QString head = style.match(source).captured();
    source.remove(head);

    PageMarkup markup{.html = "<html><head>" + head + "</head><body>", .controls = {}};
    qsizetype done = 0;
    for (const auto& match : control.globalMatch(source)) {
        markup.html += source.mid(done, match.capturedStart() - done);
        // Only the <object> alternative fills group 3, so it tells a player from an input.
        markup.html += match.hasCaptured(3)
                           ? add_player(match.captured(3), markup.controls)
                           : add_input(attributes_of(match.captured(1)), match.captured(2), markup.controls);
        done = match.capturedEnd();
    }
    markup.html += source.mid(done) + "</body></html>";
    return markup;
}
