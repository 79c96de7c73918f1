// The user's five find-and-replace pairs, their settings file "re.txt" and how they are applied.
#include "copyrun/ReplacementList.h"

#include "web/Gbk.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"
#include "web/WholeFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

QString ReplacementFile(const QString& folder) {
    return web::JoinPath(folder, u"re.txt"_s);
}

} // namespace

ReplacementList ReadReplacementList(QByteArrayView bytes) {
    ReplacementList list;
    // Only the first line counts: the whole file is decoded from GBK, then cut at its first CR or
    // LF.
    QString line = web::FromGbk(bytes.toByteArray());
    const qsizetype lineEnd = line.indexOf(QRegularExpression(u"[\r\n]"_s));
    if (lineEnd >= 0) {
        line.truncate(lineEnd);
    }
    const QStringList pieces = line.split(u'^');
    // The piece after the last "^" is what follows the final text, not a text of its own.
    const qsizetype texts = std::min<qsizetype>(pieces.size() - 1, 2 * list.pairs.size());
    for (qsizetype i = 0; i < texts; ++i) {
        ReplacementPair& pair = list.pairs[i / 2];
        (i % 2 == 0 ? pair.find : pair.replacement) = pieces.at(i);
    }
    return list;
}

QByteArray ReplacementListBytes(const ReplacementList& list) {
    QString line;
    for (const ReplacementPair& pair : list.pairs) {
        // Every text, the last included, is followed by "^", so the saved line loads back with its
        // trailing empty piece and all ten texts in place.
        line += web::SettingsField(pair.find, u'^') + u'^' +
                web::SettingsField(pair.replacement, u'^') + u'^';
    }
    return web::ToGbk(line) + "\r\n";
}

ReplacementList LoadReplacementList(const QString& folder) {
    QFile file(ReplacementFile(folder));
    // A missing or unopenable file gives every pair empty, and ApplyReplacements skips blank
    // finds, so nothing is replaced.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return ReadReplacementList(file.readAll());
}

bool SaveReplacementList(const ReplacementList& list, const QString& folder) {
    return web::WriteWholeFile(ReplacementFile(folder), ReplacementListBytes(list));
}

QString ApplyReplacements(const QString& text, const ReplacementList& list) {
    QString result = text;
    // Order matters: with pair 1 replacing "a" by "b" and pair 2 replacing "b" by "c", a text "a"
    // ends as "c".
    for (const ReplacementPair& pair : list.pairs) {
        if (!web::IsBlank(pair.find)) {
            result.replace(pair.find, pair.replacement);
        }
    }
    return result;
}

} // namespace copyrun
