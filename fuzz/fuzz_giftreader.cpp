// SPDX-License-Identifier: GPL-3.0-or-later
// The practice bank's GIFT reader: any bytes give either questions or one fault with a line
// in the file, and the questions it gives are whole: an id without spaces, each id once, the
// kinds' answers as grading needs them, and no escape left standing in a text.
#include "check.h"
#include "practice/giftreader.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

bool clean(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0xE000 && c.unicode() < 0xE008)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const practice::gift::Result r = practice::gift::read(bytes);
    if (r.error) {
        check(r.error->line >= 1 && r.error->line <= bytes.count('\n') + 1);
        check(!r.error->what.isEmpty());
        check(r.file.questions.isEmpty());
        return 0;
    }
    QSet<QString> ids;
    for (const practice::Question &q : r.file.questions) {
        check(!q.id.isEmpty() && !q.id.contains(u' ') && !ids.contains(q.id));
        ids.insert(q.id);
        check(clean(q.text) && clean(q.textAfter) && clean(q.generalFeedback));
        qsizetype right = 0;
        for (const practice::Answer &a : q.answers) {
            check(!a.text.isEmpty() && clean(a.text) && clean(a.feedback));
            right += a.right;
        }
        qsizetype withLeft = 0;
        for (const practice::Pair &p : q.pairs) {
            check(!p.right.isEmpty() && clean(p.left) && clean(p.right));
            withLeft += !p.left.isEmpty();
        }
        switch (q.kind) {
        case practice::Kind::MultipleChoice:
            check(right >= 1 && right < q.answers.size());
            break;
        case practice::Kind::ShortAnswer:
            check(right >= 1 && right == q.answers.size());
            break;
        case practice::Kind::MissingWord:
            check(right >= 1 && !q.textAfter.isEmpty());
            break;
        case practice::Kind::Matching:
            check(withLeft >= 2);
            break;
        case practice::Kind::TrueFalse:
        case practice::Kind::Open:
            check(q.answers.isEmpty() && q.pairs.isEmpty());
            break;
        }
    }
    return 0;
}
