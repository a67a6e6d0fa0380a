#include "core/wordnet_morphy.h"

#include <optional>
#include <span>

namespace wordnet {

namespace {

struct Rule
{
    const char *suffix;
    const char *ending;
};

// The rules of detachment, tried in this order; adverbs have none.
constexpr Rule kNounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                               {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
constexpr Rule kVerbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                               {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Rule kAdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::span<const Rule> rulesOf(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun:
        return kNounRules;
    case PartOfSpeech::Verb:
        return kVerbRules;
    case PartOfSpeech::Adjective:
        return kAdjectiveRules;
    case PartOfSpeech::Adverb:
        break;
    }
    return {};
}

// The prepositions that mark a verb phrase such as "ask for it".
constexpr const char *kPrepositions[] = {"to",   "at",   "of",  "on",    "off",
                                         "in",   "out",  "up",  "down",  "from",
                                         "with", "into", "for", "about", "between"};

// Whether word ends with suffix and is longer than it: a suffix is never the whole word.
bool endsWithSuffix(const QByteArray &word, const char *suffix)
{
    return word.size() > qsizetype(qstrlen(suffix)) && word.endsWith(suffix);
}

// word with the rule applied, or word itself when its suffix does not match.
QByteArray detach(const QByteArray &word, const Rule &rule)
{
    if (!endsWithSuffix(word, rule.suffix))
        return word;
    return word.chopped(qstrlen(rule.suffix)) + rule.ending;
}

class Morphy
{
public:
    Morphy(PartOfSpeech pos, Lexicon &lexicon) : m_pos(pos), m_lexicon(lexicon) {}

    QByteArrayList baseForms(const QByteArray &form);

private:
    std::optional<QByteArray> baseOfWord(const QByteArray &word, PartOfSpeech pos);
    std::optional<QByteArray> baseOfVerbPhrase(const QByteArray &phrase);

    PartOfSpeech m_pos;
    Lexicon &m_lexicon;
};

// One word: its first exception, else the first rule whose result is a lemma of pos.
std::optional<QByteArray> Morphy::baseOfWord(const QByteArray &word, PartOfSpeech pos)
{
    if (word.isEmpty())
        return std::nullopt;
    const QByteArrayList exceptions = m_lexicon.exceptions(word, pos);
    if (!exceptions.isEmpty())
        return exceptions.first();
    if (pos == PartOfSpeech::Adverb)
        return std::nullopt;
    QByteArray stem = word;
    QByteArray tail;
    if (pos == PartOfSpeech::Noun) {
        // "boxesful" is made base as "boxes", then "ful" goes back on: "boxful".
        if (endsWithSuffix(word, "ful")) {
            stem = word.first(word.lastIndexOf('f'));
            tail = "ful";
        } else if (endsWithSuffix(word, "ss") || word.size() <= 2) {
            return std::nullopt; // "glass", "as": no plural to take off
        }
    }
    for (const Rule &rule : rulesOf(pos)) {
        const QByteArray base = detach(stem, rule);
        if (base != stem && m_lexicon.isDefined(base, pos))
            return base + tail;
    }
    return std::nullopt;
}

// A verb followed by a preposition, such as "asking for it": the verb made base with the rest
// of the phrase kept as it is, or with its last word also made base as a noun.
std::optional<QByteArray> Morphy::baseOfVerbPhrase(const QByteArray &phrase)
{
    const qsizetype first = phrase.indexOf('_');
    const qsizetype last = phrase.lastIndexOf('_');
    const QByteArray rest = phrase.sliced(first); // with its leading "_"
    std::optional<QByteArray> restWithBaseNoun;
    if (first != last) {
        if (const std::optional<QByteArray> noun =
                baseOfWord(phrase.sliced(last + 1), PartOfSpeech::Noun))
            restWithBaseNoun = phrase.sliced(first, last - first + 1) + *noun;
    }
    const QByteArray verb = phrase.first(first);
    for (const char c : verb) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return std::nullopt;
    }

    const auto tryBase = [&](const QByteArray &base) -> std::optional<QByteArray> {
        if (m_lexicon.isDefined(base + rest, PartOfSpeech::Verb))
            return base + rest;
        if (restWithBaseNoun && m_lexicon.isDefined(base + *restWithBaseNoun, PartOfSpeech::Verb))
            return base + *restWithBaseNoun;
        return std::nullopt;
    };
    const QByteArrayList exceptions = m_lexicon.exceptions(verb, PartOfSpeech::Verb);
    if (!exceptions.isEmpty() && exceptions.first() != verb) {
        if (std::optional<QByteArray> found = tryBase(exceptions.first()))
            return found;
    }
    for (const Rule &rule : kVerbRules) {
        const QByteArray base = detach(verb, rule);
        if (base == verb)
            continue;
        if (std::optional<QByteArray> found = tryBase(base))
            return found;
    }
    // As WordNet does: only the noun made base, whether or not the phrase then exists.
    if (restWithBaseNoun && verb + *restWithBaseNoun != phrase)
        return verb + *restWithBaseNoun;
    return std::nullopt;
}

QByteArrayList Morphy::baseForms(const QByteArray &form)
{
    // The exception list first: all its base forms.
    const QByteArrayList exceptions = m_lexicon.exceptions(form, m_pos);
    if (!exceptions.isEmpty() && exceptions.first() != form) {
        QByteArrayList bases;
        for (const QByteArray &base : exceptions) {
            if (base != form && !bases.contains(base))
                bases << base;
        }
        return bases;
    }
    if (m_pos != PartOfSpeech::Verb) {
        const std::optional<QByteArray> base = baseOfWord(form, m_pos);
        if (base && *base != form)
            return {*base};
    }
    const QByteArrayList words = form.split('_');
    if (m_pos == PartOfSpeech::Verb && words.size() > 1) {
        for (qsizetype i = 1; i < words.size(); ++i) {
            for (const char *preposition : kPrepositions) {
                if (words[i] == preposition) {
                    const std::optional<QByteArray> base = baseOfVerbPhrase(form);
                    return base ? QByteArrayList{*base} : QByteArrayList{};
                }
            }
        }
    }
    // Word by word, the words parted by "_" or "-"; the parts kept as they are.
    QByteArray joined;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= form.size(); ++i) {
        if (i < form.size() && form[i] != '_' && form[i] != '-')
            continue;
        const QByteArray word = form.sliced(start, i - start);
        joined += baseOfWord(word, m_pos).value_or(word);
        if (i < form.size())
            joined += form[i];
        start = i + 1;
    }
    if (joined != form && m_lexicon.isDefined(joined, m_pos))
        return {joined};
    return {};
}

} // namespace

QByteArrayList baseForms(const QByteArray &form, PartOfSpeech pos, Lexicon &lexicon)
{
    return Morphy(pos, lexicon).baseForms(form);
}

} // namespace wordnet
