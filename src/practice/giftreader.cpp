// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/giftreader.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace practice::gift {
namespace {

// While a question is taken apart, each escaped character stands in its text as a
// private-use character, so the structure is found with plain searches; every finished text
// gets its characters back.
constexpr char16_t EscapeBase = 0xE000;
constexpr QStringView Escapable = u"\\:#={}~n";

bool isStandIn(QChar c)
{
    return c.unicode() >= EscapeBase && c.unicode() < EscapeBase + Escapable.size();
}

QString putBackEscapes(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!isStandIn(c)) {
            out += c;
            continue;
        }
        const QChar original = Escapable[c.unicode() - EscapeBase];
        out += original == u'n' ? QChar(u'\n') : original;
    }
    return out;
}

// A text as Moodle shows it: trimmed, line breaks as spaces, a run of white space as one.
QString finish(QStringView raw)
{
    const QStringView text = raw.trimmed();
    // Most texts are one line with single spaces and no escapes: they stay as they are.
    bool plain = true;
    for (qsizetype i = 0; i < text.size() && plain; ++i)
        plain = !isStandIn(text[i]) && text[i] != u'\n' &&
                !(text[i].isSpace() && i + 1 < text.size() && text[i + 1].isSpace());
    if (plain)
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isSpace()) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].isSpace())
            ++end;
        // One character of white space stays as it is, unless it breaks a line.
        out += end - i == 1 && text[i] != u'\n' ? text[i] : QChar(u' ');
        i = end;
    }
    return putBackEscapes(out);
}

bool isBlank(QStringView line)
{
    for (const QChar c : line)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

struct SourceLine
{
    QStringView text;
    int number;
};

struct Block
{
    QList<SourceLine> lines;
    QString source;
};

class Failure
{
public:
    Failure(int line, QString what) : error{line, std::move(what)} {}
    Error error;
};

// One question block with its escapes stood in, and where each of its lines starts.
class QuestionText
{
public:
    explicit QuestionText(const Block &block)
    {
        qsizetype size = 0;
        for (const SourceLine &line : block.lines)
            size += line.text.size() + 1;
        m_text.reserve(size);
        for (const SourceLine &line : block.lines) {
            if (!m_text.isEmpty())
                m_text += u'\n';
            m_starts.push_back(m_text.size());
            m_numbers.push_back(line.number);
            const QStringView t = line.text;
            qsizetype copied = 0;
            for (qsizetype i = 0; i < t.size(); ++i) {
                if (isStandIn(t[i]))
                    throw Failure(line.number, u"znak U+%1 nije dozvoljen u tekstu"_s.arg(
                                                   t[i].unicode(), 4, 16, QChar(u'0')));
                if (t[i] != u'\\' || i + 1 == t.size())
                    continue;
                const qsizetype k = Escapable.indexOf(t[i + 1]);
                if (k < 0)
                    continue;
                m_text += t.sliced(copied, i - copied);
                m_text += QChar(char16_t(EscapeBase + k));
                copied = ++i + 1;
            }
            m_text += t.sliced(copied);
        }
    }

    const QString &text() const { return m_text; }
    int lineAt(qsizetype at) const
    {
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), at);
        return m_numbers[size_t(std::max<qsizetype>(next - m_starts.begin() - 1, 0))];
    }

private:
    QString m_text;
    std::vector<qsizetype> m_starts;
    std::vector<int> m_numbers;
};

qsizetype skipSpace(const QString &text, qsizetype from)
{
    while (from < text.size() && text[from].isSpace())
        ++from;
    return from;
}

struct Item
{
    QChar marker; // '=' or '~'
    qsizetype at; // where the marker stands
    QStringView body;
};

// The answers, each from its marker to the next.
QList<Item> splitItems(const QuestionText &q, qsizetype begin, qsizetype end)
{
    const QString &t = q.text();
    QList<Item> items;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = t[i];
        if (c == u'=' || c == u'~') {
            if (!items.isEmpty())
                items.back().body =
                    QStringView(t).sliced(items.back().at + 1, i - items.back().at - 1);
            items.append({c, i, {}});
        } else if (items.isEmpty() && !c.isSpace()) {
            throw Failure(q.lineAt(i), u"odgovor mora početi sa „=“ ili „~“, ili biti T, F, "
                                       u"TRUE ili FALSE"_s);
        }
    }
    if (!items.isEmpty())
        items.back().body = QStringView(t).sliced(items.back().at + 1, end - items.back().at - 1);
    return items;
}

void readMatching(Question &question, const QuestionText &q, const QList<Item> &items)
{
    int withLeft = 0;
    for (const Item &item : items) {
        const int line = q.lineAt(item.at);
        if (item.marker != u'=')
            throw Failure(line, u"u sparivanju svaki par počinje sa „=“"_s);
        if (item.body.contains(u'#'))
            throw Failure(line, u"uz par za sparivanje ne ide povratna informacija"_s);
        const qsizetype arrow = item.body.indexOf(u"->");
        if (arrow < 0)
            throw Failure(line, u"paru za sparivanje nedostaje „->“"_s);
        Pair pair{finish(item.body.first(arrow)), finish(item.body.sliced(arrow + 2))};
        if (pair.right.isEmpty())
            throw Failure(line, u"paru za sparivanje nedostaje desna strana"_s);
        if (!pair.left.isEmpty())
            ++withLeft;
        question.pairs.append(pair);
    }
    if (withLeft < 2)
        throw Failure(q.lineAt(items.front().at), u"sparivanje traži bar dva para"_s);
    question.kind = Kind::Matching;
}

void readChoices(Question &question, const QuestionText &q, const QList<Item> &items)
{
    for (const Item &item : items) {
        const int line = q.lineAt(item.at);
        if (item.body.trimmed().startsWith(u'%'))
            throw Failure(line, u"težine odgovora („%…%“) se ne koriste"_s);
        const qsizetype hash = item.body.indexOf(u'#');
        Answer answer;
        answer.right = item.marker == u'=';
        answer.text = finish(hash < 0 ? item.body : item.body.first(hash));
        if (hash >= 0)
            answer.feedback = finish(item.body.sliced(hash + 1));
        if (answer.text.isEmpty())
            throw Failure(line, u"prazan odgovor posle „%1“"_s.arg(item.marker));
        question.answers.append(answer);
    }
    qsizetype right = 0;
    for (const Answer &a : question.answers)
        right += a.right;
    if (right == 0)
        throw Failure(q.lineAt(items.front().at),
                      u"nijedan odgovor nije označen kao tačan („=“)"_s);
    question.kind = right == question.answers.size() ? Kind::ShortAnswer : Kind::MultipleChoice;
}

// The part between the braces.
void readAnswers(Question &question, const QuestionText &q, qsizetype begin, qsizetype end)
{
    const QString &t = q.text();
    const qsizetype general = QStringView(t).first(end).indexOf(u"####", begin);
    if (general >= 0) {
        question.generalFeedback = finish(QStringView(t).sliced(general + 4, end - general - 4));
        end = general;
    }
    const QStringView body = QStringView(t).sliced(begin, end - begin).trimmed();
    const qsizetype bodyAt = skipSpace(t, begin);
    if (body.isEmpty()) {
        question.kind = Kind::Open;
        return;
    }
    if (body.startsWith(u'#'))
        throw Failure(q.lineAt(bodyAt), u"brojčana pitanja („{#…}“) se ne koriste"_s);

    const qsizetype firstHash = body.indexOf(u'#');
    const QStringView head = (firstHash < 0 ? body : body.first(firstHash)).trimmed();
    if (head == u"T" || head == u"TRUE" || head == u"F" || head == u"FALSE") {
        const QList<QStringView> parts = body.split(u'#');
        if (parts.size() > 3)
            throw Failure(q.lineAt(bodyAt),
                          u"pitanje „tačno ili netačno“ ima najviše dve povratne informacije"_s);
        question.kind = Kind::TrueFalse;
        question.truth = head.startsWith(u'T');
        if (parts.size() > 1)
            question.feedbackWrong = finish(parts[1]);
        if (parts.size() > 2)
            question.feedbackRight = finish(parts[2]);
        return;
    }

    const QList<Item> items = splitItems(q, begin, end);
    if (items.isEmpty())
        throw Failure(q.lineAt(bodyAt), u"odgovor mora početi sa „=“ ili „~“, ili biti T, F, "
                                        u"TRUE ili FALSE"_s);
    bool matching = false;
    for (const Item &item : items) {
        const qsizetype hash = item.body.indexOf(u'#');
        matching |= (hash < 0 ? item.body : item.body.first(hash)).contains(u"->");
    }
    if (matching)
        readMatching(question, q, items);
    else
        readChoices(question, q, items);
}

Question readQuestion(const Block &block)
{
    const QuestionText q(block);
    const QString &t = q.text();
    Question question;
    question.source = block.source;
    question.line = block.lines.front().number;

    qsizetype at = skipSpace(t, 0);
    if (!QStringView(t).sliced(at).startsWith(u"::"))
        throw Failure(q.lineAt(at), u"pitanju nedostaje oznaka „::Ime-nn::“ na početku"_s);
    const qsizetype titleEnd = t.indexOf(u"::", at + 2);
    if (titleEnd < 0)
        throw Failure(q.lineAt(at), u"nedostaje „::“ na kraju oznake pitanja"_s);
    question.id = putBackEscapes(QStringView(t).sliced(at + 2, titleEnd - at - 2)).trimmed();
    if (question.id.isEmpty())
        throw Failure(q.lineAt(at), u"oznaka pitanja je prazna"_s);
    for (const QChar c : std::as_const(question.id))
        if (c.isSpace() || c.category() == QChar::Other_Control)
            throw Failure(q.lineAt(at), u"oznaka pitanja „%1“ ne sme imati razmake"_s.arg(
                                            question.id.simplified()));
    at = skipSpace(t, titleEnd + 2);

    for (const QStringView mark : {u"[html]", u"[markdown]"})
        if (QStringView(t).sliced(at).startsWith(mark))
            throw Failure(q.lineAt(at), u"oznake formata („[html]“, „[markdown]“) se ne koriste"_s);
    for (const QStringView mark : {u"[plain]", u"[moodle]"})
        if (QStringView(t).sliced(at).startsWith(mark))
            at += mark.size();

    const qsizetype open = t.indexOf(u'{', at);
    const qsizetype strayClose = t.indexOf(u'}', at);
    if (strayClose >= 0 && (open < 0 || strayClose < open))
        throw Failure(q.lineAt(strayClose), u"„}“ bez „{“ (u tekstu se piše „\\}“)"_s);
    if (open < 0)
        throw Failure(q.lineAt(at), u"nedostaje deo s odgovorima u „{…}“"_s);
    const qsizetype close = t.indexOf(u'}', open + 1);
    const qsizetype nested = t.indexOf(u'{', open + 1);
    if (close < 0 || (nested >= 0 && nested < close))
        throw Failure(q.lineAt(open), u"nedostaje „}“"_s);
    question.text = finish(QStringView(t).sliced(at, open - at));

    // After the braces: the rest of a sentence with a gap, or a comment.
    qsizetype restAt = skipSpace(t, close + 1);
    if (QStringView(t).sliced(restAt).startsWith(u"//")) {
        const qsizetype lineEnd = t.indexOf(u'\n', restAt);
        restAt = lineEnd < 0 ? t.size() : skipSpace(t, lineEnd);
    }
    const QStringView rest = QStringView(t).sliced(restAt);
    if (rest.contains(u'{') || rest.startsWith(u"::"))
        throw Failure(q.lineAt(restAt), u"nedostaje prazan red pre sledećeg pitanja"_s);
    if (const qsizetype stray = rest.indexOf(u'}'); stray >= 0)
        throw Failure(q.lineAt(restAt + stray), u"„}“ bez „{“ (u tekstu se piše „\\}“)"_s);
    question.textAfter = finish(rest);

    readAnswers(question, q, open + 1, close);

    if (!question.textAfter.isEmpty()) {
        if (question.kind != Kind::MultipleChoice && question.kind != Kind::ShortAnswer)
            throw Failure(q.lineAt(open),
                          u"„{…}“ usred rečenice može biti samo izbor ili upis reči"_s);
        question.kind = Kind::MissingWord;
    }
    return question;
}

// "// izvor: phrase" gives the phrase, any other comment nothing.
std::optional<QString> sourcePhrase(QStringView comment)
{
    const QStringView text = comment.sliced(2).trimmed();
    constexpr QStringView Key = u"izvor:";
    if (!text.startsWith(Key, Qt::CaseInsensitive))
        return std::nullopt;
    return text.sliced(Key.size()).trimmed().toString();
}

constexpr QStringView CategoryKey = u"$CATEGORY:";

} // namespace

Result read(QByteArrayView bytes)
{
    Result result;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
        result.error =
            Error{int(QStringView(text).first(std::max<qsizetype>(bad, 0)).count(u'\n')) + 1,
                  u"tekst nije zapisan u UTF-8"_s};
        return result;
    }

    // Blocks of lines between blank lines; comment lines drop out of them.
    QList<Block> blocks;
    QString pendingSource;
    bool inBlock = false;
    int number = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (isBlank(line)) {
            inBlock = false;
            continue;
        }
        if (line.trimmed().startsWith(u"//")) {
            if (auto phrase = sourcePhrase(line.trimmed()))
                pendingSource = *phrase;
            continue;
        }
        if (!inBlock) {
            blocks.append({{}, pendingSource});
            pendingSource.clear();
            inBlock = true;
        }
        blocks.back().lines.append({line, number});
    }

    QHash<QString, int> seen;
    seen.reserve(blocks.size());
    result.file.questions.reserve(blocks.size());
    try {
        for (const Block &block : std::as_const(blocks)) {
            const QStringView first = block.lines.front().text.trimmed();
            if (first.startsWith(CategoryKey)) {
                if (block.lines.size() > 1)
                    throw Failure(block.lines[1].number,
                                  u"posle reda „$CATEGORY:“ treba prazan red"_s);
                result.file.category = first.sliced(CategoryKey.size()).trimmed().toString();
                continue;
            }
            Question question = readQuestion(block);
            if (const auto earlier = seen.constFind(question.id); earlier != seen.cend())
                throw Failure(
                    question.line,
                    u"oznaka „%1“ je već upotrebljena u redu %2"_s.arg(question.id).arg(*earlier));
            seen.insert(question.id, question.line);
            result.file.questions.append(std::move(question));
        }
    } catch (const Failure &failure) {
        result.file.questions.clear();
        result.error = failure.error;
    }
    return result;
}

QStringList categoryPath(const QString &category)
{
    QStringList parts = category.split(u'/');
    const qsizetype root = parts.indexOf(u"Varelok"_s);
    if (root < 0)
        return {};
    parts = parts.mid(root + 1);
    for (QString &p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return parts;
}

} // namespace practice::gift
