// Reading the vendor's start page into the parameter slots.
#include "vendor/StartPage.h"

#include "vendor/Log.h"
#include "vendor/ParameterPage.h"
#include "vendor/VendorServer.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <QRandomGenerator>

namespace vendor {

namespace {

// The query is a random whole number from 0 to 99999, so the address ends in something like
// "?4711" and can differ from one request to the next.
QString FetchStartPage(const QString& host) {
    const QString query = QString::number(QRandomGenerator::global()->bounded(100000));
    return web::FetchPage(VendorAddress(host, path::StartPage() + u'?' + query),
                          web::WaitMode::Short);
}

} // namespace

// Only a blank first answer sends the read to the secondary host; a non-blank primary answer
// without the marker is judged as it stands. Slots are written only once the marker is found. The
// server folder is derived only when the page also holds a "#", so a marked page without pairs
// leaves the folder as it was.
StartPageOutcome ReadStartPage(VendorParameters& parameters) {
    const VendorHosts hosts = CurrentVendorHosts();
    StartPageOutcome outcome;
    QString page = FetchStartPage(hosts.primary);
    outcome.host = hosts.primary;
    if (web::IsBlank(page)) {
        page = FetchStartPage(hosts.secondary);
        outcome.host = web::IsBlank(page) ? QString() : hosts.secondary;
    }
    outcome.markerFound = page.contains(QString::fromUtf16(StartPageMarker));
    if (!outcome.markerFound) {
        qCWarning(lcVendor) << "no vendor host gave the start page: the slots keep their defaults";
        return outcome;
    }
    ParseParameterPage(page, parameters.slots);
    outcome.pairsFound = page.contains(u'#');
    if (outcome.pairsFound) {
        parameters.serverFolder =
            ServerFolderFromSlot(parameters.slots.at(Slot::ServerFolderSource));
    }
    return outcome;
}

} // namespace vendor
