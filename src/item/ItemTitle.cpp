// The title of a JD item page, as the import and the one-product collection read it.
#include "item/ItemTitle.h"

#include "item/ItemPageReader.h"
#include "vendor/ItemPageMarkers.h"
#include "web/Network.h"
#include "web/PageFetcher.h"

using namespace Qt::StringLiterals;

namespace item {

QString ReadItemTitle(const QString& address, web::ReadAhead* readAhead) {
    QString page = web::FetchPage(address, web::WaitMode::Short, readAhead);
    if (page.isEmpty()) {
        page = web::FetchPage(web::ResolveFinalAddress(address), web::WaitMode::Short);
    }
    ProductMarkers markers(readAhead);
    return ReadItemField(page, u"title"_s, markers);
}

void ReadItemTitleEarly(const QString& address, web::ReadAhead& readAhead) {
    // A blank page is read without the markers: their request goes ahead only once the page
    // came, so reading ahead asks for what reading one title after the other asks for.
    web::FetchEarlyThen(address, web::WaitMode::Short, readAhead, [&readAhead](const QString&) {
        vendor::FetchItemPageMarkersEarly(readAhead);
    });
}

} // namespace item
