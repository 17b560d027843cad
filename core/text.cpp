/*
 * Converts between the text of settings, captions and banks and the numbers, plain text and
 * addresses that the program works with.
 */
#include "core/text.h"

#include <QRegularExpression>

#include <cmath>

QString with_blank(int number)
{
    // 5 gives " 5" and -5 gives "-5".
    return QString::asprintf("% d", number);
}

QString with_blank(double number)
{
    return (number < 0 ? "" : " ") + QString::number(number, 'g', 15);
}

std::optional<double> leading_number(const QString& text)
{
    static const QRegularExpression number(R"(^[-+]?(\d+\.?\d*|\.\d+))");
    // Blanks go before the match, so "1 2 kg" gives 12.
    const auto match = number.match(text.simplified().remove(' '));
    return match.hasMatch() ? std::optional(match.captured().toDouble()) : std::nullopt;
}

int whole_number(const QString& text)
{
    constexpr double limit = std::numeric_limits<int>::max();
    // Clamping comes before the cast, which is undefined for a double outside the range of int.
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(std::clamp(leading_number(text).value_or(0), -limit, limit)));
}

QString html_to_text(QString html)
{
    // Line breaks are replaced first, so an escaped "&lt;br&gt;" ends up as a visible "<br>".
    return html.replace("<br>", "\n").replace("&gt;", ">").replace("&lt;", "<");
}

QUrl address_with(const QString& base, std::initializer_list<std::pair<const char*, QString>> query)
{
    QStringList items;
    for (const auto& [key, value] : query)
        items << QString(key) + '=' + QUrl::toPercentEncoding(value, "@");
    return {base + '?' + items.join('&')};
}
