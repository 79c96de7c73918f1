// The title of a JD item page, as the import and the one-product collection read it.
#pragma once

#include <QString>

namespace web {
class ReadAhead;
}

namespace item {

/// The "title" field of the item page at address, read with the short wait and, when that answer
/// is empty, once more at the address the page lands on. "" when neither read gives a title. The
/// page and the item page markers are taken from readAhead when it holds them.
QString ReadItemTitle(const QString& address, web::ReadAhead* readAhead = nullptr);

/// Sends the requests ReadItemTitle of address begins with ahead (web::FetchEarlyThen): the page
/// and, once it came and is not blank, the item page markers.
void ReadItemTitleEarly(const QString& address, web::ReadAhead& readAhead);

} // namespace item
