// The description's clean-up and the removal of tags that carry a given text.
#include "copyrun/DescriptionAdjustments.h"

#include "vendor/ParameterSlots.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace copyrun {

// Each pass finds the next key in rest, moves everything before its tag into result and drops the
// tag, so rest only shrinks and every key is handled once.
QString StripTagsWith(const QString& text, const QString& key, const QString& kept) {
    if (web::IsBlank(text)) {
        return {};
    }
    if (key.isEmpty()) {
        return text;
    }
    // A key that contains "item.htm" is taken for a link, whose closing tag goes too.
    const bool itemLink = key.contains(u"item.htm"_s);
    QString result;
    QString rest = text;
    for (qsizetype p = rest.indexOf(key); p >= 0; p = rest.indexOf(key)) {
        // With no "<" before the key, the tag is taken to start at the beginning of rest.
        const qsizetype tagStart = qMax<qsizetype>(rest.lastIndexOf(u'<', p), 0);
        const qsizetype tagEnd = rest.indexOf(u'>', p);
        const qsizetype afterTag = tagEnd < 0 ? rest.size() : tagEnd + 1;
        // A tag holding kept is copied whole and the search goes on after it, so a key inside it
        // is never found again.
        if (!kept.isEmpty() &&
            QStringView(rest).mid(tagStart, afterTag - tagStart).contains(kept)) {
            result += rest.left(afterTag);
            rest = rest.mid(afterTag);
            continue;
        }
        QString head = rest.left(p);
        QString after = rest.mid(p + 1);
        if (itemLink) {
            // Only the first closing tag after the key goes, lower case before upper case.
            qsizetype close = after.indexOf(u"</a>"_s);
            if (close < 0) {
                close = after.indexOf(u"</A>"_s);
            }
            if (close >= 0) {
                after.remove(close, 4);
            }
        }
        const qsizetype open = head.lastIndexOf(u'<');
        if (open >= 0) {
            head.truncate(open);
        }
        result += head;
        // A tag that never closes runs to the end of the text, so the rest goes with it.
        const qsizetype end = after.indexOf(u'>');
        rest = end >= 0 ? after.mid(end + 1) : QString();
    }
    return result + rest;
}

QString CleanDescription(const QString& description) {
    QString cleaned = description;
    cleaned.replace(u',', u'\uFF0C');
    cleaned.remove(u'\r');
    cleaned.remove(u'\n');
    cleaned.remove(u'\t');
    // Blanks go in pairs from the left: three blanks leave one, four leave none.
    cleaned.remove(u"  "_s);
    cleaned.replace(u"%21"_s, u"!"_s);
    cleaned.remove(u"alt=\"\""_s);
    cleaned.remove(u"title=\"\""_s);
    return cleaned;
}

QString RemoveJdLinks(const QString& description, const app::RunOptions& options,
                      const QStringList& slots, const QString& kept) {
    // A slot index out of range gives an empty key, which leaves the description unchanged.
    return options.removeJdLinks
               ? StripTagsWith(description, slots.value(vendor::Slot::JdLinkMark), kept)
               : description;
}

} // namespace copyrun
