/*
 * Gives a question's buttons Alt access keys in two passes. The first pass collects the keys that
 * buttons already carry. The second gives each keyless button the first letter or digit of its
 * text not yet taken, by inserting "&" before it.
 */
#include "AccessKeys.h"

#include <QAbstractButton>
#include <QSet>

namespace OstrelMacroTextMessageUtility {

namespace {

// The letter after a single "&" ("&&" is a plain ampersand); a null character when there is none.
QChar accessKey(const QString &text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != u'&')
            continue;
        if (text.at(at + 1) != u'&')
            return text.at(at + 1).toLower();
        // Steps over both characters of "&&". For example, in "A&&&B" the pair at 1 and 2 is
        // skipped, and the "&" at 3 marks 'b'.
        ++at;
    }
    return {};
}

} // namespace

void giveAccessKeys(const QList<QAbstractButton *> &buttons)
{
    QSet<QChar> used;
    for (const QAbstractButton *button : buttons) {
        if (const QChar key = accessKey(button->text()); !key.isNull())
            used.insert(key);
    }
    for (QAbstractButton *button : buttons) {
        const QString text = button->text();
        if (!accessKey(text).isNull())
            continue;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar letter = text.at(at).toLower();
            // Letters are compared in lower case, so "Save" and "Stop" compete for 's'. A button
            // whose letters are all taken is left without a key.
            if (!letter.isLetterOrNumber() || used.contains(letter))
                continue;
            used.insert(letter);
            QString keyed = text;
            keyed.insert(at, u'&');
            button->setText(keyed);
            break;
        }
    }
}

} // namespace OstrelMacroTextMessageUtility
