// JD addresses: the id an address names, and the item page of an id.
#include "urls/JdItemId.h"

using namespace Qt::StringLiterals;

namespace urls {

QString JdItemId(const QString& address) {
    const QString domainAndSlash = QString::fromUtf16(JdDomain) + u'/';
    const qsizetype at = address.indexOf(domainAndSlash);
    if (!address.contains(u"http://"_s) || at < 0) {
        return u"0"_s;
    }
    const QString rest = address.mid(at + domainAndSlash.size());
    const qsizetype dot = rest.indexOf(u'.');
    return dot < 0 ? rest : rest.left(dot);
}

QString JdItemPageAddress(const QString& id) {
    return u"http://"_s + QString::fromUtf16(JdItemHost) + u'/' + id + u".html"_s;
}

} // namespace urls
