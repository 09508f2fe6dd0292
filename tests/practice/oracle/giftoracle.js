// SPDX-License-Identifier: GPL-3.0-or-later
// Reads GIFT files with gift-pegjs, an independent parser, and prints as JSON what each
// question holds, in the shape the practice tests compare the program's reader with.
// Usage: node giftoracle.js FILE... (gift-pegjs found through NODE_PATH)
'use strict';
const fs = require('fs');
const gift = require('gift-pegjs');

// gift-pegjs leaves its stand-ins for escaped characters in the right side of a matching
// pair, where it decodes nothing; elsewhere it puts the characters back itself.
function decode(text) {
    return text.replace(/&&092;/g, '\\').replace(/&&058;/g, ':').replace(/&&035;/g, '#')
        .replace(/&&061;/g, '=').replace(/&&123;/g, '{').replace(/&&125;/g, '}')
        .replace(/&&126;/g, '~').replace(/&&010/g, '\n');
}

function text(formatted) {
    return formatted ? formatted.text : '';
}

const kinds = {
    MC: 'MultipleChoice', Short: 'ShortAnswer', TF: 'TrueFalse', Matching: 'Matching',
    Essay: 'Open',
};

function question(q) {
    const out = {
        id: (q.title || '').trim(),
        kind: q.hasEmbeddedAnswers ? 'MissingWord' : (kinds[q.type] || 'unsupported ' + q.type),
        text: q.stem ? q.stem.text : '',
        general: text(q.globalFeedback),
        answers: [],
        pairs: [],
    };
    if (q.type === 'MC' || q.type === 'Short')
        out.answers = q.choices.map(c => ({
            text: c.text.text, right: c.isCorrect, feedback: text(c.feedback),
        }));
    if (q.type === 'TF') {
        out.truth = q.isTrue;
        // The first feedback answers a wrong choice, the second a right one, as in Moodle.
        out.feedbackWrong = text(q.trueFeedback);
        out.feedbackRight = text(q.falseFeedback);
    }
    if (q.type === 'Matching')
        out.pairs = q.matchPairs.map(p => ({ left: p.subquestion.text, right: decode(p.subanswer) }));
    return out;
}

const files = process.argv.slice(2).map(file => {
    try {
        const parsed = gift.parse(fs.readFileSync(file, 'utf8'));
        const category = parsed.find(q => q.type === 'Category');
        return {
            file,
            category: category ? category.title : '',
            questions: parsed.filter(q => q.type !== 'Category').map(question),
        };
    } catch (e) {
        const line = e.location ? e.location.start.line : 0;
        return { file, error: `red ${line}: ${e.message}` };
    }
});
process.stdout.write(JSON.stringify(files));
