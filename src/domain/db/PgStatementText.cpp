/*
 * Rewrites a statement's parameter marks into the server's numbered form in one left-to-right
 * scan. afterQuoted and afterDollarQuoted find where a quoted stretch ends, so that
 * pgStatementText copies it unchanged. Each `?` takes the next number, and each `:name` takes the
 * number its first appearance gave it.
 */
#include "PgStatementText.h"

#include <QHash>

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The end of the quoted part that starts at `from` with `quote`, doubled quotes included.
qsizetype afterQuoted(const QString& sql, qsizetype from, QChar quote) {
    // Starts past the opening quote; an unterminated quote runs to the end of the text.
    qsizetype i = from + 1;
    while (i < sql.size()) {
        if (sql.at(i) == quote) {
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// `$tag$ … $tag$` (a function body); `from` is at the first `$`. Returns `from` when it is none.
qsizetype afterDollarQuoted(const QString& sql, qsizetype from) {
    qsizetype i = from + 1;
    // Digits are refused, so `$1` is no tag: the loop stops at `1`, which is not `$`, and `from`
    // comes back. `$$` gives the empty tag "$$".
    while (i < sql.size() && isNameChar(sql.at(i)) && !sql.at(i).isDigit())
        ++i;
    if (i >= sql.size() || sql.at(i) != u'$')
        return from;
    const QString tag = sql.mid(from, i - from + 1);
    const qsizetype end = sql.indexOf(tag, i + 1);
    // An unclosed body runs to the end of the text.
    return end < 0 ? sql.size() : end + tag.size();
}

} // namespace

PgStatementText pgStatementText(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    // One counter serves both kinds: "a=? and b=:x and c=:x" becomes "a=$1 and b=$2 and c=$2" with
    // a count of 2.
    QHash<QString, int> named;
    int count = 0;
    qsizetype i = 0;
    const auto copyTo = [&](qsizetype end) {
        out += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        const QChar next = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
        if (c == u'\'' || c == u'"') {
            copyTo(afterQuoted(sql, i, c));
        } else if (c == u'-' && next == u'-') {
            // The newline itself is not consumed here; the next turn copies it as an ordinary
            // character.
            const qsizetype end = sql.indexOf(u'\n', i);
            copyTo(end < 0 ? sql.size() : end);
        } else if (c == u'$' && afterDollarQuoted(sql, i) > i) {
            copyTo(afterDollarQuoted(sql, i));
        } else if (c == u':' && next == u':') {
            copyTo(i + 2);
        } else if (c == u'?') {
            out += QStringLiteral("$%1").arg(++count);
            ++i;
        } else if (c == u':' && (next.isLetter() || next == u'_')) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNameChar(sql.at(end)))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1);
            if (!named.contains(name))
                named.insert(name, ++count);
            out += QStringLiteral("$%1").arg(named.value(name));
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return {out.toUtf8(), count};
}
