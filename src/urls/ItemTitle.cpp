// The title of a JD item page, as the import and the one-product collection read it.
#include "urls/ItemTitle.h"

#include "copyrun/ItemPageReader.h"
#include "web/Network.h"
#include "web/PageFetcher.h"

using namespace Qt::StringLiterals;

namespace urls {

QString ReadItemTitle(const QString& address) {
    QString page = web::FetchPage(address, web::WaitShort);
    if (page.isEmpty()) {
        page = web::FetchPage(web::ResolveFinalAddress(address), web::WaitShort);
    }
    return copyrun::ReadItemField(page, u"title"_s);
}

} // namespace urls
