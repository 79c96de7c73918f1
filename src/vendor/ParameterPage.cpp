// The vendor's parameter-page format: pairs of value "#" index "#", read into an array of texts.
#include "vendor/ParameterPage.h"

#include "web/Numbers.h"
#include "web/TextMarkers.h"

namespace vendor {

// Walks the page pair by pair: "ab#3#cd#7#" sets target[3] to "ab" and target[7] to "cd". A "#"
// with no closing "#" after it ends the walk, so a trailing value without its index is dropped,
// and a page with no "#" leaves target untouched.
void ParseParameterPage(const QString& page, QStringList& target) {
    qsizetype valueStart = 0;
    qsizetype hash = page.indexOf(u'#');
    while (hash >= 0) {
        const QString value = page.mid(valueStart, hash - valueStart);
        const qsizetype indexEnd = page.indexOf(u'#', hash + 1);
        if (indexEnd < 0) {
            return;
        }
        const auto index = web::ReadWholeNumber(page.mid(hash + 1, indexEnd - hash - 1));
        if (index && *index >= 0 && *index < target.size()) {
            target[static_cast<qsizetype>(*index)] = value;
        }
        valueStart = indexEnd + 1;
        hash = page.indexOf(u'#', valueStart);
    }
}

// Indices past the end of markers give empty markers, as QStringList::value returns a default text
// for them.
QString TextAfterTriple(const QString& text, const QStringList& markers, MarkerTriple triple) {
    return web::TextAfterMarkers(text, markers.value(triple.first), markers.value(triple.second),
                                 markers.value(triple.end));
}

} // namespace vendor
