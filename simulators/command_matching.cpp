/*
 * Matches a typed line word by word against all patterns at once. Each pattern starts as a
 * candidate; a word first settles which keyword it can mean among the survivors, then drops the
 * candidates it does not fit and fills the placeholders of the others. What is left after the last
 * word decides between found, incomplete and invalid, while a word with several possible keywords
 * ends the search as ambiguous.
 */
#include "simulators/command_matching.h"

#include "simulators/router.h"

#include <QRegularExpression>

namespace {

struct Candidate {
    std::size_t pattern;
    QStringList remaining;
    QStringList values;
};

/// An interface's number may stand directly behind its type: "e0" is "e 0".
QStringList words_of(const QString& line)
{
    // "int e0" becomes "int e 0", so that the number is a word of its own. The expression spans
    // the whole line, so a line with further words stays as it is.
    static const QRegularExpression joined(R"(^(in[a-z]* [a-z]+)([0-9]+)$)", QRegularExpression::CaseInsensitiveOption);
    return line.simplified().replace(joined, R"(\1 \2)").split(' ');
}

bool is_mask(std::uint32_t bits)
{
    return bits != 0 && (~bits & (~bits + 1)) == 0;
}

/// The word as it is to be stored, if it suits the placeholder.
std::optional<QString> as_value(const QString& placeholder, const QString& word)
{
    if (placeholder == "<word>" || placeholder == "<text>")
        return word;
    // toInt gives 0 for a word that is no number or is too large, so these are refused along with
    // 0 itself. "0100" is stored as "100".
    if (placeholder == "<number>" && word.toInt() > 0)
        return QString::number(word.toInt());
    const auto address = parse_address(word);
    if (address && (placeholder == "<address>" || (placeholder == "<mask>" && is_mask(*address))))
        return address_text(*address);
    return {};
}

/// The keywords that a word can stand for. One typed in full stands for no other.
QStringList keywords_meant(const QString& word, const std::vector<Candidate>& candidates)
{
    QStringList keywords;
    for (const Candidate& candidate : candidates) {
        const QString next = candidate.remaining.value(0, "<");
        if (!next.startsWith('<') && next.startsWith(word.toLower()) && !keywords.contains(next))
            keywords << next;
    }
    // "clock" is taken for itself although "clockrate" begins with it too; "cloc" would leave both
    // and be ambiguous.
    return keywords.contains(word.toLower()) ? QStringList(word.toLower()) : keywords;
}

/// Moves a candidate past one word; false if the word does not fit.
bool take_word(Candidate& candidate, const QString& word, const QStringList& keywords)
{
    if (candidate.remaining.isEmpty())
        return false;
    const QString next = candidate.remaining.takeFirst();
    // "<more>" is put back after each word, so "description to the lab" ends with the single value
    // "to the lab".
    if (next == "<more>")
        candidate.values.last() += ' ' + word;
    else if (const auto value = as_value(next, word))
        candidate.values << *value;
    else
        return keywords.contains(next);

    if (next == "<text>" || next == "<more>")
        candidate.remaining << "<more>";
    return true;
}

} // namespace

CommandMatch match_command(const QString& line, const std::vector<QString>& patterns)
{
    using enum CommandMatch::Outcome;
    std::vector<Candidate> candidates;
    for (std::size_t pattern = 0; pattern < patterns.size(); ++pattern)
        candidates.push_back({pattern, patterns[pattern].split(' '), {}});

    for (const QString& word : words_of(line)) {
        const QStringList keywords = keywords_meant(word, candidates);
        if (keywords.size() > 1)
            return {ambiguous};
        std::vector<Candidate> fitting;
        for (Candidate& candidate : candidates) {
            if (take_word(candidate, word, keywords))
                fitting.push_back(std::move(candidate));
        }
        candidates = std::move(fitting);
    }

    for (const Candidate& candidate : candidates) {
        // A used-up pattern wins over a longer one that is still open: "write" is found although
        // "write memory" also survives. Among several finished patterns the first in the list
        // wins.
        if (candidate.remaining.value(0, "<more>") == "<more>")
            return {found, candidate.pattern, candidate.values};
    }
    return {candidates.empty() ? invalid : incomplete};
}
